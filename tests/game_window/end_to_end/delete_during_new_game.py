#!/usr/bin/env python3
"""A player deleted while the new-game dialog is open: players A and B created; Ctrl+N, page
"Match", B chosen; "Joueurs" > "Effacer un joueur" deletes A, a line above B; back in the
dialog, OK starts the match with B, and "Abandonner" books it for both sides: B 1800 loses 11
points to the computer's 2050.

Usage: delete_during_new_game.py <program> <data folder>   (needs a display, xdotool and
ImageMagick)
"""
import sys
import time

from game_screen import MENU_TITLES, NEW_GAME_TABS, Game, wait_for


def names(game):
    """The lines of joueurs.dat."""
    return open(game.path("joueurs.dat"), "rb").read().decode("cp1252").split("\r\n")[:-1]


def add_player(game, name):
    """"Joueurs" > "Nouveau joueur", the name typed, OK (the capital as it stands, 1800)."""
    game.menu(MENU_TITLES["Joueurs"], 1)
    game.wait_screen(lambda s: s.shown("Joueur"), 10, "the new-player panel")
    game.click_control("Joueur")
    game.type(name)
    game.click_control("BitBtn22")
    wait_for(lambda: names(game)[-1:] == [name], 10, name + " in joueurs.dat")


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        for name in ("A", "B"):
            add_player(game, name)

        game.keys("ctrl+n")
        game.wait_screen(lambda s: s.shown("Nouvelle_partie"), 10, "the new-game dialog")
        game.click(*NEW_GAME_TABS["Match"])
        game.wait_screen(lambda s: s.shown("ListBox9"), 10, "the page Match")
        game.click_line("ListBox9", 3)

        game.menu(MENU_TITLES["Joueurs"], 2)
        game.wait_screen(lambda s: s.shown("ListBox15"), 10, "the delete panel")
        game.click_line("ListBox15", 2)
        game.click_control("BitBtn20")
        wait_for(lambda: names(game) == ["Quorel", "Inconnu", "B"], 10, "A deleted")

        shown = game.wait_screen(lambda s: not s.shown("Efface_j"), 10, "the dialog again")
        if shown.lines.get("ListBox9") != ["Quorel", "Inconnu", "B"]:
            sys.exit("the dialog lists %r" % shown.lines.get("ListBox9"))
        game.click_control("BitBtn16")
        game.wait_screen(lambda s: not s.shown("Nouvelle_partie"), 10, "the match started")
        time.sleep(1)
        game.click(720, 250)      # "Abandonner" on the move list's page
        wait_for(lambda: game.ratings() != ["2050", "1500", "1800"], 10, "the match booked")
        time.sleep(0.5)
        if game.ratings() != ["2061", "1500", "1789"]:
            sys.exit("points.dat after the match: %r" % game.ratings())
        print("A deleted while the dialog was open: B's match booked 1789 and 2061")
    finally:
        game.close()


if __name__ == "__main__":
    main()
