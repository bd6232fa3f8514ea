#!/usr/bin/env python3
"""A man picked up before a new game is not in hand in the new game: on the 2D board at level 1
the man on 44 is picked up (red frame), then Ctrl+N, "Entraînement", OK. A click on 43 then
plays 43-37, its man's only move, and the computer answers; the move list never holds a
half-move from square 0.

Usage: man_in_hand.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

from game_screen import Game, wait_for


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        game.click_square(44)
        wait_for(lambda: game.framed_red(44), 10, "the man on 44 picked up")
        game.new_game("Entrainement")
        game.click_square(43)
        time.sleep(0.5)
        game.click_square(37)
        s = game.wait_screen(lambda s: len(s.half_moves()) >= 2, 30, "43-37 and its answer")
        if s.half_moves()[0] != "43-37":
            sys.exit("the first half-move reads %s: %s" % (s.half_moves()[0], s.moves()))
        game.quit()
        print("43-37 played in the new game: %s" % " ".join(s.half_moves()))
    finally:
        game.close()


if __name__ == "__main__":
    main()
