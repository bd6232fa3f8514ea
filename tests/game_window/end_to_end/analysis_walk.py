#!/usr/bin/env python3
"""Two humans play five half-moves; at level 1 and against the computer again, which answers
Black's half-move, the analysis walks the whole game back to the start position; "Fin analyse",
"Non" to learning: White is to move at the start position, and the player's 43-37 gets Black's
answer.

Usage: analysis_walk.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game, START, wait_for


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
        A.click_in(analysis, *A.FIN_ANALYSE)
        wait_for(lambda: A.analysis_window(game) is None, 10, "the analysis window closed")
        A.learn_no(game)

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
