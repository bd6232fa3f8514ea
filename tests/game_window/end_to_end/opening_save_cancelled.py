#!/usr/bin/env python3
"""An opening list edited and its save cancelled: in "Ouvertures pour les noirs" the line that
answers 43-37, the first, is deleted and one of the player's own added, "Enregistrer" is pressed
and its dialog closed by Escape. The editor stays open with the edits, no list file changes, and
the computer, as Black, answers 43-37 from the saved list, not from the unsaved line.

Usage: opening_save_cancelled.py <program> <data folder>   (needs a display, xdotool, ImageMagick)
"""
import subprocess
import sys
import time

from game_screen import Game, MENU_TITLES

MOVE = "43-37"
SAVED_REPLY = "30-36"      # the shipped Black list answers 43-37 with it, in its first line only
UNSAVED_LINE = MOVE + " 25-31 "


def expect(condition, what):
    if not condition:
        sys.exit(what)


def list_file(game):
    return open(game.path("Ouvert_n.ouv"), "rb").read()


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        saved = list_file(game)
        game.menu(MENU_TITLES["Paramétrage"], 4)     # "Ouvertures pour les noirs"
        s = game.wait_screen(lambda s: s.shown("Liste_Ouvertures"), 10, "the Black editor")
        lines = [l.strip() for l in s.lines["Liste_Ouvertures"]]
        answers = [l for l in lines if l.startswith(MOVE)]
        expect(answers == [lines[0]] and lines[0].startswith(MOVE + " " + SAVED_REPLY),
               "the shipped list answers %s otherwise: %s" % (MOVE, lines))
        game.click_line("Liste_Ouvertures", 0)
        time.sleep(0.3)
        game.click_control("Effacer")
        game.click_control("Nouvelle_Ouverture")
        game.type(UNSAVED_LINE)
        game.click_control("Valide_Ouverture")
        edited = [UNSAVED_LINE.strip()] + lines[1:]
        game.wait_screen(lambda s: [l.strip() for l in s.lines.get("Liste_Ouvertures", [])] == edited, 10, "the edited list")

        game.click_control("BitBtn1")                # "Enregistrer"
        time.sleep(1)
        game.keys("Escape")
        s = game.wait_screen(lambda s: s.shown("BitBtn1"), 10, "the editor back after Escape")
        time.sleep(1)
        s = game.screen()
        expect(s.shown("Liste_Ouvertures") and
               [l.strip() for l in s.lines["Liste_Ouvertures"]] == edited,
               "the editor lost its edits: %s" % s.lines.get("Liste_Ouvertures"))
        expect(list_file(game) == saved, "Ouvert_n.ouv changed without a save")

        # The game goes on in the main window, the editor open behind it.
        subprocess.run(["xdotool", "windowraise", game.window], check=True)
        time.sleep(0.5)
        game.play(MOVE)
        s = game.wait_screen(lambda s: len(s.half_moves()) == 2, 30, "the computer's answer")
        expect(s.half_moves() == [MOVE, SAVED_REPLY],
               "the computer played %s, not the saved list's answer" % s.half_moves())
        expect(s.shown("Liste_Ouvertures"), "the editor closed")
        game.quit()
        print("save cancelled: the editor kept its edits, the computer answered %s" % SAVED_REPLY)
    finally:
        game.close()


if __name__ == "__main__":
    main()
