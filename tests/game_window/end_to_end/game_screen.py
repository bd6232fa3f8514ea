"""What the end-to-end tests share: the game started in a copy of the data folder, its window
found, clicks and keys sent to it, the 2D board read from the screen by the colours of the
2D tiles, and the texts the windows show (move list, clocks, names, dialogs) read through the
program's screen-text file."""
import atexit
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

MENU = 25          # height of the menu bar above the client area
CELL, MARGIN = 41, 9
# The board is read from the screen by the 2D tiles: empty, the men and the kings.
TILES = {"1pva.bmp": 0, "1pba.BMP": 1, "1dba.bmp": 2, "1pna.bmp": 3, "1dna.bmp": 4}
START = {s: 3 if s <= 30 else 1 if s >= 43 else 0 for s in range(1, 73)}


def end_descendants():
    """Ends every process the test started, whatever way it ends: one left running (the
    program, a print server) would keep the test's output open, and the test run would wait
    for it for ever."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as f:
                    parents[int(entry)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    ours, found = {os.getpid()}, True
    while found:
        found = False
        for pid, parent in parents.items():
            if parent in ours and pid not in ours:
                ours.add(pid)
                found = True
    for pid in ours - {os.getpid()}:
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


atexit.register(end_descendants)


def square_cell(s, flipped=False):
    """The row and column of the cell that shows the square; a flipped board shows square
    73 - s there."""
    if flipped:
        s = 73 - s
    r = (s - 1) // 6
    c = 2 * ((s - 1) % 6) + (1 if r % 2 == 0 else 0)
    return r, c


def read_bmp_centre(path):
    """Mean colour of the 9x9 centre of a 24-bit bottom-up bitmap."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    total = [0, 0, 0]
    for y in range(height // 2 - 4, height // 2 + 5):
        row = offset + (height - 1 - y) * stride
        for x in range(width // 2 - 4, width // 2 + 5):
            b, g, r = data[row + 3 * x: row + 3 * x + 3]
            total = [total[0] + r, total[1] + g, total[2] + b]
    return [t / 81 for t in total]


def screenshot(window):
    """The window's pixels as (width, height, rgb bytes)."""
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), ppm[pos + 1:]


def wait_for(condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return
        time.sleep(0.2)
    sys.exit("timed out waiting for " + what)


class Screen:
    """The texts shown at one moment: the lines of each control (a list box has one per line),
    its rectangle in the window, and the menu items' captions and flags."""

    def __init__(self, text):
        self.lines, self.places, self.items, self.form_lines = {}, {}, {}, {}
        for row in text.split("\n"):
            fields = row.split("\t")
            if len(fields) != 3:
                continue
            name, middle, caption = fields
            if ">" in name:
                self.items[name.split(">")[1]] = (middle, caption)
            elif "." in name:
                control = name.split(".", 1)[1]
                self.lines.setdefault(control, []).append(caption)
                self.form_lines.setdefault(name, []).append(caption)
                self.places[control] = tuple(int(v) for v in middle.split(","))

    def text(self, control):
        """The caption of a shown control, None when it is not shown."""
        return self.lines[control][0] if control in self.lines else None

    def shown(self, control):
        return control in self.lines

    def moves(self):
        """The move list's lines, without their blanks at the ends (the analysis window has a
        list of the same name)."""
        return [line.strip() for line in self.form_lines.get("Form1.ListBox1", [])]

    def half_moves(self):
        """The half-moves of the move list in order, as "46-40" or "22x33"."""
        return [m for line in self.moves() for m in line.split(".", 1)[1].split()]

    def clock(self, black):
        """A clock as its labels read, "minutes:seconds"."""
        side = "noir" if black else "blanc"
        return "%s:%s" % (self.text("min" + side), self.text("sec" + side))

    def seconds(self, black):
        minutes, seconds = self.clock(black).split(":")
        return 60 * int(minutes) + int(seconds)

    def checked(self, item):
        return "c" in self.items[item][0]

    def enabled(self, item):
        return "d" not in self.items[item][0]


# Where the menus' titles lie on the menu bar.
MENU_TITLES = {"Fichier": 20, "Joueurs": 249, "Niveau": 315, "Paramétrage": 402,
               "Options": 682}
# The tab of the move list, in client pixels.
MOVE_LIST_TAB = (551, 108)
# Where the tabs of the new-game dialog lie, in client pixels.
NEW_GAME_TABS = {"Entrainement": (290, 133), "Match": (358, 133), "Humain": (451, 133)}


class Game:
    """The program running in its own copy of the data folder, without a last game; with
    `stderr`, a file its error output goes to."""

    def __init__(self, program, data, stderr=None):
        self.folder = tempfile.mkdtemp(prefix="tramdek_e2e_")
        self.work = os.path.join(self.folder, "data")
        shutil.copytree(data, self.work)
        if os.path.exists(self.path("last72.dam")):
            os.remove(self.path("last72.dam"))
        for name in ("ouvert_b.ouv", "ouvert_n.ouv"):
            if not any(f.lower() == name for f in os.listdir(self.work)):
                open(self.path(name), "w").close()
        self.tiles = {code: read_bmp_centre(os.path.join(self.work, "Images1c", name))
                      for name, code in TILES.items()}
        self.screen_file = os.path.join(self.folder, "screen.txt")
        # The computer given White turns the board so the player's men come to the bottom.
        self.flipped = False
        self.stderr = stderr
        self.process = subprocess.Popen([os.path.abspath(program)], cwd=self.work,
                                        env={**os.environ, "TRAMDEK_SCREEN_TEXT": self.screen_file},
                                        stderr=stderr)
        self.window = subprocess.run(
            ["xdotool", "search", "--sync", "--pid", str(self.process.pid), "--name",
             "Quorel 3D, le jeu"], check=True, capture_output=True, text=True,
            timeout=60).stdout.split()[0]
        time.sleep(1)

    def path(self, *names):
        return os.path.join(self.work, *names)

    def ratings(self):
        """The lines of points.dat."""
        return open(self.path("points.dat"), "rb").read().decode("cp1252").split("\r\n")[:-1]

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def click(self, x, y):
        """A click at client coordinates."""
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y + MENU),
                        "click", "1"], check=True)

    def menu(self, x, downs):
        """The item `downs` places down the menu whose title lies at x on the menu bar."""
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), "12",
                        "click", "1"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key"] + ["Down"] * downs + ["Return"], check=True)

    def choose_level(self, level):
        """"Niveau" and its item of that level (0 to 8)."""
        self.menu(MENU_TITLES["Niveau"], level + 1)
        self.wait_screen(lambda s: s.checked("Dbutant1" if level == 0 else "Niveau0%d" % level
                                             if level < 8 else "Niveau081"), 10, "the level")

    def keys(self, *keys):
        subprocess.run(["xdotool", "key"] + list(keys), check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)

    def choose_in_dialog(self, name):
        """The file of that name in the folder the open or save dialog just shown starts in:
        its file name field holds that folder and its separator, the name typed after them."""
        time.sleep(1)
        self.keys("End")
        self.type(name)
        self.keys("Return")

    def name_in_dialog(self, name):
        """A name in the open or save dialog just shown, as people name a file: the name field
        emptied (Ctrl+A, BackSpace), the name typed, Return."""
        time.sleep(1)
        self.keys("ctrl+a", "BackSpace")
        self.type(name)
        self.keys("Return")

    def choose_2d_board(self):
        self.click(32 + 392 + 68, 8 + 256 + 48)   # the middle of the intro's 2D button
        wait_for(lambda: self.board() == START, 20, "the start position")

    def click_square(self, s):
        r, c = square_cell(s, self.flipped)
        self.click(CELL * c + MARGIN + 20, CELL * r + MARGIN + 20)

    def board(self):
        """The content code of each square as the 2D board shows it."""
        width, _, pixels = screenshot(self.window)
        board = {}
        for s in range(1, 73):
            r, c = square_cell(s, self.flipped)
            cx, cy = CELL * c + MARGIN + 20, CELL * r + MARGIN + 20 + MENU
            total = [0, 0, 0]
            for y in range(cy - 4, cy + 5):
                for x in range(cx - 4, cx + 5):
                    i = 3 * (y * width + x)
                    total = [total[k] + pixels[i + k] for k in range(3)]
            mean = [t / 81 for t in total]
            board[s] = min(self.tiles, key=lambda code: sum((mean[k] - self.tiles[code][k]) ** 2
                                                            for k in range(3)))
        return board

    def framed_red(self, s):
        """Whether the cell of the square carries a red frame, as a piece picked up does."""
        width, _, pixels = screenshot(self.window)
        r, c = square_cell(s, self.flipped)
        x0, y0 = CELL * c + MARGIN, CELL * r + MARGIN + MENU
        edge = [(x0 + i, y0 + k) for i in range(CELL) for k in range(3)]
        edge += [(x0 + k, y0 + i) for i in range(CELL) for k in range(3)]
        for x, y in edge:
            i = 3 * (y * width + x)
            if pixels[i] > 200 and pixels[i + 1] < 60 and pixels[i + 2] < 60:
                return True
        return False

    def set_up(self, white, black):
        """"Installer une position" (Ctrl+I): the board emptied, White's men and Black's men
        placed on their squares, then the move list's tab, which ends the setup."""
        self.keys("ctrl+i")
        self.wait_screen(lambda s: s.shown("vider1"), 10, "the position setup")
        self.click_control("vider1")
        for button, squares in (("SpeedButton10", white), ("SpeedButton12", black)):
            self.click_control(button)
            for square in squares:
                self.click_square(square)
        time.sleep(0.5)
        self.click(*MOVE_LIST_TAB)
        self.wait_screen(lambda s: not s.shown("vider1"), 10, "the end of the setup")

    def quit(self):
        """"Quitter" by its shortcut; the program must end with status 0."""
        self.click(900, 700)
        self.keys("alt+x")
        try:
            status = self.process.wait(20)
        except subprocess.TimeoutExpired:
            sys.exit("the program did not end after Quitter")
        if status != 0:
            sys.exit("exit status %d" % status)

    def screen(self):
        """What the windows show now; the program writes it at its next message-loop turn."""
        if os.path.exists(self.screen_file):
            os.remove(self.screen_file)
        self.process.send_signal(signal.SIGUSR1)
        end = time.time() + 20
        while not os.path.exists(self.screen_file):
            if time.time() > end or self.process.poll() is not None:
                sys.exit("the program did not show its texts")
            time.sleep(0.05)
        return Screen(open(self.screen_file, encoding="utf-8").read())

    def click_control(self, name):
        """A click in the middle of a shown control."""
        x, y, w, h = self.screen().places[name]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x + w // 2),
                        str(y + h // 2), "click", "1"], check=True)

    def click_line(self, control, index):
        """A click on line `index` of a shown list box (lines of 16 pixels)."""
        x, y, w, h = self.screen().places[control]
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x + w // 2),
                        str(y + 8 + 16 * index), "click", "1"], check=True)

    def wait_screen(self, condition, seconds, what):
        """Waits until the shown texts meet the condition; returns them."""
        end = time.time() + seconds
        while True:
            shown = self.screen()
            if condition(shown):
                return shown
            if time.time() > end:
                sys.exit("timed out waiting for %s (move list: %s)" % (what, shown.moves()))
            time.sleep(0.2)

    def play(self, move):
        """A move "a-b" or "axb" entered by clicking its squares: the piece, then its target
        unless the piece has that move alone."""
        a, b = (int(s) for s in re.split("[-x]", move))
        self.click_square(a)
        time.sleep(0.4)
        if self.board()[b] == 0:
            self.click_square(b)

    def new_game(self, page, colour=None, name=None, line=None):
        """Ctrl+N and the new-game dialog: `page` is "Entrainement", "Match" or "Humain";
        `colour` the computer's ("Blanc" or "Noir"); a name typed or a line of the players'
        list chosen; then OK."""
        suffix = {"Entrainement": "", "Match": "1", "Humain": ""}[page]
        self.keys("ctrl+n")
        self.wait_screen(lambda s: s.shown("Nouvelle_partie"), 10, "the new-game dialog")
        self.click(*NEW_GAME_TABS[page])
        tab = {"Entrainement": "Entrainement", "Match": "Match1", "Humain": "Humain"}[page]
        self.wait_screen(lambda s: s.shown(tab), 10, "the page " + page)
        if line is not None:
            self.click_line({"Entrainement": "ListBox8", "Match": "ListBox9"}[page], line)
        if name is not None:
            self.click_control({"Entrainement": "Joueur0", "Match": "Joueur1"}[page])
            self.keys("ctrl+a", "BackSpace")
            self.type(name)
        if colour is not None:
            self.click_control("Sorvenda_%s%s" % (colour.lower(), suffix))
        self.click_control({"Entrainement": "BitBtn15", "Match": "BitBtn16",
                            "Humain": "BitBtn17"}[page])
        self.wait_screen(lambda s: not s.shown("Nouvelle_partie"), 10, "the game started")
        if colour is not None and page != "Humain":
            self.flipped = colour == "Blanc"
