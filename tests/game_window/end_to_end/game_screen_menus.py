"""Any item of the main window's menus chosen as a person does with mouse and keys, in any
language: the menu's title clicked where the menu bar shows it, then Down to the item and Return
(Right opens a sub-menu, its first item chosen). The toolkit's keys pass over hidden and disabled items, so the presses
are counted from the items' states that the screen text gives."""
import subprocess
import time

from game_screen import screenshot

# The menus of the main window in their order, each item with the items of its sub-menu.
MENUS = [
    ("Fichier1", ["Nouveau2", "Humaincontrehumain1", "Ordinateurcontreordinateur1", "Sauver1",
                  "Ouvrir1", "Problmes1", "Installeruneposition1", "Imprimer1",
                  "Crerunfichiertexte1", "Ouvrirunfichiertexte1", "OuvrirunfichierVOG1",
                  "Editerlimagefichierbmp1", "Quitter1"]),
    ("Edition1", ["Reprendrecoups1", "Avancercoups1", "Reveniraudbut1", "Allerlafin1"]),
    ("Affichage1", ["Damier2D1", "Damier3D1", "Damier3D4", "Damier3D2", "Damier3D3", "Damier3D5",
                    "Damier3D6", "Damier3D7", "Damier3D9", "Damier3D8", "Inverserdamier1"]),
    ("Joueurs1", ["Match21", "Effacerunjoueur1", "Inverserlesjoueurs1", "Changerlesnoms1"]),
    ("Niveau1", ["Dbutant1", "Niveau01", "Niveau02", "Niveau03", "Niveau04", "Niveau05",
                 "Niveau06", "Niveau07", "Niveau081",
                 ("XSpecial1", ["N150coupsen3mn1", "N250coupsen5mn1", "N350coupsen10mn1",
                                "N450coupsen30mn1", "N550coupsen1h1", "N650coupsen2h1",
                                "N7longlong1", "N8Autre1"])]),
    ("Ouvertures1", ["Bibliothquesactives1", "Changerbibliothqueouvertures1",
                     "Ouverturespourlesblancs1", "Ouverturespourlesnoirs1",
                     "Changerlesparamtres1", "Sauverlesparamtres1", "Chargerdesparamtres1"]),
    ("Analyse2", ["Dbuteruneanalyse1", "Arrtercettephase1", "Terminerlanalyse1"]),
    ("Apprentissage1", ["Lancerunesession1", "Arrterlasession1", "Chargerdesleons1"]),
    ("Options1", ["Numroterlescase1", "Alphabeticalnumber1", "Pause1", "Horlogeszro1", "Pause2",
                  "Rflexionsurtempsadverse1", "Arretrflexionparclicsouris1",
                  "Indicationdesmouvements1", "Dcomposerlesprises1",
                  ("Bipchaquecoup1", ["Bipchaquecoup2", "Commentaires1"]), "Jeuenaveugle1",
                  ("Tailledestablesdetransposition1", ["N0Mo1", "N07Mo1", "N15Mo1", "N3Mo1",
                                                       "N5Mo1", "N10Mo1", "N15Mo2", "N30Mo1"])]),
    ("Aide1", ["Guide1", "Rgles1", "Apropos1",
               ("Langue1", ["Portugues1", "Franais1", "English1", "Nederlands1", "Espanol1",
                            "Italiano1"])]),
]
BAR_HEIGHT = 25


def _name(entry):
    return entry[0] if isinstance(entry, tuple) else entry


def path_to(item):
    """The menu title and the items down to the item: a list of (name, siblings)."""
    def search(entries, trail):
        for entry in entries:
            trail_here = trail + [(_name(entry), [_name(e) for e in entries])]
            if _name(entry) == item:
                return trail_here
            if isinstance(entry, tuple):
                found = search(entry[1], trail_here)
                if found:
                    return found
        return None
    for title, entries in MENUS:
        found = search(entries, [])
        if found:
            return title, found
    raise ValueError("no menu item " + item)


def usable(screen, item):
    """Whether the item and every menu above it is shown and enabled."""
    title, trail = path_to(item)
    for name in [title] + [name for name, _ in trail]:
        flags = screen.items[name][0]
        if "d" in flags or "h" in flags:
            return False
    return True


def title_places(window):
    """The middle x of each title on the menu bar, read from its pixels: titles are runs of
    text apart from the bar's own colour, separated by wider gaps than the blanks inside one."""
    width, _, pixels = screenshot(window)
    y0, y1 = 6, BAR_HEIGHT - 6
    def colour(x, y):
        i = 3 * (y * width + x)
        return pixels[i:i + 3]
    background = max(set(colour(x, 12) for x in range(0, width, 7)),
                     key=lambda c: sum(colour(x, 12) == c for x in range(0, width, 7)))
    ink = [any(sum(abs(a - b) for a, b in zip(colour(x, y), background)) > 60
               for y in range(y0, y1)) for x in range(width)]
    runs, start, gap = [], None, 0
    for x, dark in enumerate(ink + [False] * 12):
        if dark:
            if start is None:
                start = x
            gap, end = 0, x
        elif start is not None:
            gap += 1
            if gap > 9:
                runs.append((start + end) // 2)
                start = None
    return runs


def captions_on_row(window, x0, x1, y0, y1):
    """The middle x of each caption drawn in black on grey across the band, in window pixels:
    runs of dark pixels further apart than the blanks inside one caption. Columns that are not
    mostly grey (a board seen beside the captions) end a run."""
    width, _, pixels = screenshot(window)

    def column(x):
        colours = [pixels[3 * (y * width + x):3 * (y * width + x) + 3] for y in range(y0, y1)]
        grey = sum(1 for r, g, b in colours if 170 <= min(r, g, b) and max(r, g, b) - min(r, g, b)
                   < 12)
        return grey * 2 >= len(colours) and any(sum(c) < 150 for c in colours)
    dark = [column(x) for x in range(x0, x1)]
    runs, start, end, gap = [], None, None, 0
    for x, ink in enumerate(dark + [False] * 12, x0):
        if ink:
            start = x if start is None else start
            gap, end = 0, x
        elif start is not None:
            gap += 1
            if gap > 8:
                runs.append((start + end) // 2)
                start = None
    return runs


def choose_tab(game, screen, pages, page):
    """Clicks the tab of the page among the pages of the page control, in their order; the
    tabs' widths follow the language of their captions."""
    x, y, w, _ = screen.places[pages]
    places = captions_on_row(game.window, x, x + w, y + 4, y + 20)
    if len(places) < page + 1:
        raise RuntimeError("%d tabs found on %s" % (len(places), pages))
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(places[page]),
                    str(y + 12), "click", "1"], check=True)


def choose(game, screen, item):
    """Chooses the item by mouse and keys; False when the window does not offer it now."""
    if not usable(screen, item):
        return False
    title, trail = path_to(item)
    shown = [t for t, _ in MENUS if "h" not in screen.items[t][0]]
    places = title_places(game.window)
    if len(places) != len(shown):
        raise RuntimeError("the menu bar shows %d titles, %d expected" % (len(places), len(shown)))
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(places[shown.index(title)]),
                    "12", "click", "1"], check=True)
    time.sleep(0.4)
    keys = []
    for depth, (name, siblings) in enumerate(trail):
        # The toolkit's Down passes over hidden and disabled items; a title opens with no item
        # chosen, a sub-menu with its first.
        reachable = [s for s in siblings if not set(screen.items[s][0]) & set("dh")]
        keys += ["Down"] * (reachable.index(name) + (1 if depth == 0 else 0))
        if depth < len(trail) - 1:
            keys.append("Right")
    subprocess.run(["xdotool", "key", "--delay", "60"] + keys + ["Return"], check=True)
    return True
