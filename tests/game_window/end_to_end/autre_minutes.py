#!/usr/bin/env python3
"""The minutes of "Autre" kept are the ones in force: "Niveau" > "Spécial" > "Autre", 20, OK;
"Autre" again, 5 typed, "Annuler"; "Quitter" (Alt+X); the program started again on a 3D board
shows 20 in the panel, and the game it saves runs at 20 minutes (a limit of 1198 seconds).

Usage: autre_minutes.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import struct
import subprocess
import sys
import time

import game_screen_analysis as A
from game_screen import Game


def autre(game, minutes, button):
    """"Autre" of "Niveau" > "Spécial", the minutes typed, then the panel's button."""
    A.focus(game)
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(A.NIVEAU), "12",
                    "click", "1"], check=True)
    time.sleep(0.5)
    game.keys(*["Down"] * 10, "Right")
    time.sleep(0.3)
    game.keys(*["Down"] * 7, "Return")
    shown = game.wait_screen(lambda s: s.shown("Nbminutes"), 10, "the panel of Autre")
    if minutes is not None:
        game.click_control("Nbminutes")
        game.keys("ctrl+a", "BackSpace")
        game.type(minutes)
        game.click_control(button)
        game.wait_screen(lambda s: not s.shown("Nbminutes"), 10, "the panel closed")
    return shown.text("Nbminutes")


def limit_and_minutes(path):
    """The limit and the minutes that a game file keeps in its settings records."""
    data = open(path, "rb").read()
    minutes, = struct.unpack_from("<i", data, 508 * A.RECORD + 76)
    limit, = struct.unpack_from("<i", data, 509 * A.RECORD + 80)
    return limit, minutes


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        autre(game, "20", "BitBtn24")
        autre(game, "5", "BitBtn25")
        game.quit()
        A.restart(game)
        A.choose_3d_board(game)
        shown = autre(game, None, None)
        if shown != "20":
            sys.exit("the panel of Autre shows %r after the restart" % shown)
        game.click_control("BitBtn25")
        time.sleep(0.5)
        game.quit()
        kept = limit_and_minutes(game.path("last72.dam"))
        if kept != (1198, 20):
            sys.exit("the game saved after the restart keeps limit and minutes %r" % (kept,))
        print("Autre 20, then 5 cancelled: 20 minutes shown and in force after a restart")
    finally:
        game.close()


if __name__ == "__main__":
    main()
