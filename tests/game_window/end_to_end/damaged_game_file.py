#!/usr/bin/env python3
"""A saved game opened again, and a damaged copy refused: three half-moves between two humans
saved as essai.dam; a copy whose current half-move lies past its three recorded ones is refused
with the error box while the game on the board stays; essai.dam opens again.

Usage: damaged_game_file.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import struct
import sys
import time

import game_screen_analysis as A
from game_screen import Game, wait_for


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        saved_position = A.two_humans_after(game, A.OPENING[:3])
        A.focus(game)
        game.keys("ctrl+s")
        game.choose_in_dialog("essai.dam")
        saved = game.path("Sauve", "essai.dam")
        wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) == 65285, 10,
                 "the saved game")
        damaged = bytearray(open(saved, "rb").read())
        struct.pack_into("<i", damaged, A.RECORDS * A.RECORD, 40)
        with open(game.path("Sauve", "abime.dam"), "wb") as f:
            f.write(damaged)
        current = A.play(game, A.OPENING[3:4], saved_position)

        A.focus(game)
        game.keys("ctrl+o")
        game.choose_in_dialog("abime.dam")
        wait_for(lambda: A.window_named(game, "Erreur") is not None, 10, "the error box")
        game.keys("Return")
        time.sleep(1)
        if game.board() != current:
            sys.exit("the damaged file replaced the game on the board")

        A.focus(game)
        game.keys("ctrl+o")
        game.choose_in_dialog("essai.dam")
        wait_for(lambda: game.board() == saved_position, 10, "the saved game opened again")
        game.quit()
        print("the damaged copy refused, the game stayed; the saved game opened again")
    finally:
        game.close()


if __name__ == "__main__":
    main()
