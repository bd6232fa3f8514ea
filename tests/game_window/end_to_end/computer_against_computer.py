#!/usr/bin/env python3
"""Computer against computer to the end of a game: two white men against one black man set up
on the 2D board, White to move, level 1, "Ordinateur contre ordinateur" (Ctrl+C). The computer
plays both sides until Black has no move; the end is announced, the mode is switched off, and
no clock jumps.

Usage: computer_against_computer.py <program> <data folder>   (needs a display, xdotool,
ImageMagick)
"""
import sys
import time

from game_screen import Game


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        game.set_up(white=[38, 39], black=[26])
        started = time.time()
        game.keys("ctrl+c")
        s = game.wait_screen(lambda s: s.shown("qui_gagne") and s.text("qui_gagne"), 90,
                             "the end of the game")
        played = time.time() - started
        if s.checked("Ordinateurcontreordinateur1"):
            sys.exit("the computer still plays both sides")
        if len(s.half_moves()) < 2:
            sys.exit("the move list reads %s" % s.moves())
        time.sleep(1.2)
        s = game.screen()
        for black in (False, True):
            if s.seconds(black) > played + 2:
                sys.exit("a clock reads %s after a game of %.0f s" % (s.clock(black), played))
        game.quit()
        print("%s after %s" % (s.text("qui_gagne"), " ".join(s.half_moves())))
    finally:
        game.close()


if __name__ == "__main__":
    main()
