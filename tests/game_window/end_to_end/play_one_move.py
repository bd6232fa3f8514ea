#!/usr/bin/env python3
"""Starts the game in a copy of the data folder, chooses the 2D board on the intro screen,
plays a move by clicking, waits for the computer's reply as it shows on the screen, quits
through the menu and finds the game saved for the next start.

Usage: play_one_move.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import sys
import time

from game_screen import Game, START, wait_for


def play_43_37_and_wait_for_the_reply(game):
    """White's 43-37, then the computer's reply as it shows: one black man from 1-30 on
    31-36, White's half of the board unchanged."""
    game.click_square(43)
    after_white = {**START, 43: 0, 37: 1}
    # A book move can answer at once, so only White's half of the board is awaited here.
    wait_for(lambda: all(game.board()[s] == after_white[s] for s in range(37, 73)), 10,
             "White's move")

    def replied():
        b = game.board()
        left = [s for s in range(1, 31) if b[s] == 0]
        arrived = [s for s in range(31, 37) if b[s] == 3]
        same = all(b[s] == after_white[s] for s in range(37, 73))
        return len(left) == 1 and len(arrived) == 1 and same
    wait_for(replied, 180, "the computer's reply")


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        play_43_37_and_wait_for_the_reply(game)
        # "Quitter" is the last of the File menu's twelve items.
        game.menu(20, 13)
        time.sleep(0.5)
        status = game.process.wait(20)
        if status != 0:
            sys.exit("exit status %d" % status)
        saved = game.path("last72.dam")
        if not os.path.exists(saved) or os.path.getsize(saved) != 65285:
            sys.exit("last72.dam not written")
        print("played 43-37, the computer replied, last72.dam written")
    finally:
        game.close()


if __name__ == "__main__":
    main()
