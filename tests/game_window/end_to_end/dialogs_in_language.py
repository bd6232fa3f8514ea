#!/usr/bin/env python3
"""Italian chosen on the intro screen: the save dialog is the toolkit's, in Italian, and opens
in the Sauve folder with no name of its own; confirmed as it came, it writes nothing and stays;
a name typed saves the game there.

Usage: dialogs_in_language.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import subprocess
import sys
import time

from game_screen import Game, wait_for

ITALIANO = (32 + 648 + 38, 8 + 328 + 12)   # the intro's "Italiano" button


def window_named(game, name):
    found = subprocess.run(["xdotool", "search", "--pid", str(game.process.pid), "--name",
                            "^%s$" % name], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.click(*ITALIANO)
        game.choose_2d_board()
        game.click(900, 700)
        game.keys("ctrl+s")
        wait_for(lambda: window_named(game, "Salva con nome"), 10, "the save dialog in Italian")
        time.sleep(1)
        game.keys("Return")
        time.sleep(1)
        if os.listdir(game.path("Sauve")) or os.path.exists(game.path("Sauve.dam")):
            sys.exit("the dialog confirmed as it came wrote a file")
        if not window_named(game, "Salva con nome"):
            sys.exit("the dialog confirmed as it came closed")
        game.keys("End")
        game.type("partita")
        game.keys("Return")
        saved = game.path("Sauve", "partita.dam")
        wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) == 65285, 10,
                 "the saved game")
        game.quit()
        print("the save dialog spoke Italian, wrote nothing unnamed, then saved partita.dam")
    finally:
        game.close()


if __name__ == "__main__":
    main()
