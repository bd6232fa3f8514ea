#!/usr/bin/env python3
"""Two humans play five half-moves; at level 1 and against the computer again, which answers
Black's half-move, the analysis walks the whole game back to the start position, where the
clocks read the record's 0:00 and stay there while the analysis window waits, and while
"Apprendre ?" waits after "Fin analyse"; after "Non" White is to move at the start position, its
clock going on from 0:00, and the player's 43-37 gets Black's answer.

Usage: analysis_walk.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

import game_screen_analysis as A
from game_screen import Game, START, wait_for

WAIT = 2


def clocks_read(game, when, white_ok):
    """Black's clock at the record's 0:00 and White's as white_ok allows."""
    s = game.screen()
    if not white_ok(s.seconds(False)) or s.seconds(True) != 0:
        sys.exit("%s the clocks read %s %s" % (when, s.clock(False), s.clock(True)))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        A.two_humans_after(game, A.OPENING)
        A.choose_level_1(game)
        A.focus(game)
        game.keys("ctrl+h")       # the computer answers again, Black being its colour
        game.wait_screen(lambda s: len(s.half_moves()) == 6, 30, "the computer's answer")
        analysis = A.start_analysis(game)
        wait_for(lambda: game.board() == START, 60, "the walk back to the start position")
        time.sleep(WAIT)
        clocks_read(game, "while the analysis window waits", lambda seconds: seconds == 0)
        A.click_in(analysis, *A.FIN_ANALYSE)
        wait_for(lambda: A.analysis_window(game) is None, 10, "the analysis window closed")
        time.sleep(WAIT)
        clocks_read(game, "while \"Apprendre ?\" waits", lambda seconds: seconds == 0)
        A.learn_no(game)
        clocks_read(game, "after \"Non\"", lambda seconds: seconds <= 1)

        game.click_square(43)
        after_white = A.after([(43, 37)])
        wait_for(lambda: all(game.board()[s] == after_white[s] for s in range(37, 73)), 10,
                 "White's 43-37 at the start position")

        def black_answered():
            b = game.board()
            return (sum(b[s] == A.EMPTY for s in range(1, 31)) == 1 and
                    sum(b[s] == A.BLACK_MAN for s in range(31, 37)) == 1 and
                    all(b[s] == after_white[s] for s in range(37, 73)))
        wait_for(black_answered, 60, "the computer's answer as Black")
        game.quit()
        print("whole game analysed; after Fin analyse White moved and the computer answered")
    finally:
        game.close()


if __name__ == "__main__":
    main()
