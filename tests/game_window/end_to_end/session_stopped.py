#!/usr/bin/env python3
"""A learning session at level 1, stopped after its first half-move by "Arrêter la session",
then a training game with the opening libraries off: the computer answers 43-37 as level 1
says (a fixed depth of three, a fraction of a second on its clock), not with the budget the
session raised to 500 (about five seconds a move).

Usage: session_stopped.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import subprocess
import sys
import time

import game_screen_analysis as A
from game_screen import Game

APPRENTISSAGE = 587
# The rows of the menu's items below the menu bar, in client pixels.
FIRST_ITEM_Y, ITEM_HEIGHT = 10, 21
# A level-1 reply uses no whole second, or one it happens to cross.
LEVEL_1_SECONDS = 1


def choose_learning_item(game, row):
    """An item of "Apprentissage" clicked by its row (0 "Lancer une session", 1 "Arrêter la
    session"): the keys would skip the items that are off."""
    A.focus(game)
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(APPRENTISSAGE), "12",
                    "click", "1"], check=True)
    time.sleep(0.8)
    game.click(APPRENTISSAGE + 33, FIRST_ITEM_Y + ITEM_HEIGHT * row)


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        choose_learning_item(game, 0)
        game.wait_screen(lambda s: not s.enabled("Lancerunesession1") and s.half_moves(), 30,
                         "the session's first half-move")
        choose_learning_item(game, 1)
        game.wait_screen(lambda s: s.enabled("Lancerunesession1") and s.enabled("Nouveau2"), 60,
                         "the session stopped and the player to move")

        A.toggle_libraries(game)
        game.wait_screen(lambda s: not s.checked("Bibliothquesactives1"), 10,
                         "the opening libraries off")
        A.focus(game)
        game.new_game("Entrainement")
        game.click_square(43)
        s = game.wait_screen(lambda s: len(s.half_moves()) == 2, 60, "the computer's reply")
        if s.seconds(True) > LEVEL_1_SECONDS:
            sys.exit("after the session the computer's reply at level 1 took %s" % s.clock(True))
        game.quit()
        print("after the session the computer answered 43-37 in %s" % s.clock(True))
    finally:
        game.close()


if __name__ == "__main__":
    main()
