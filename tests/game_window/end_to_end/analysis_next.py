#!/usr/bin/env python3
"""Analyses at level 5 without the opening libraries, "Suivant" pressed again and again: after
two take-backs, then after a game read from a text file. Each time the walk reaches the start
position, its lines can be exported, and a new analysis can be begun.

Usage: analysis_next.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import sys
import time

import game_screen_analysis as A
from game_screen import Game, START


def walk_with_next(game, begun_at):
    """Begins the analysis, presses "Suivant" until the board shows the start position, and
    exports the lines: one for each position from the start to the one before begun_at."""
    analysis = A.start_analysis(game)
    for _ in range(40):
        A.click_in(analysis, *A.SUIVANT)
        time.sleep(0.7)
        if game.board() == START:
            break
    else:
        sys.exit("the walk begun at half-move %d stopped short of the start" % begun_at)
    # The start position's own line comes when its search ends: until then an export holds
    # one line less, and "Suivant" shortens that last search too.
    export = game.path("analyse%d.txt" % begun_at)
    for _ in range(5):
        if os.path.exists(export):
            os.remove(export)
        A.click_in(analysis, *A.EDITER)
        game.choose_in_dialog(os.path.basename(export))
        A.wait_for_file(export)
        written = [l for l in A.lines(export) if l]
        if len(written) == begun_at:
            break
        A.click_in(analysis, *A.SUIVANT)
        time.sleep(1)
    else:
        sys.exit("%d analysis lines exported, %d expected" % (len(written), begun_at))
    A.click_in(analysis, *A.FIN_ANALYSE)
    A.learn_no(game)


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        A.two_humans_after(game, A.OPENING)
        A.toggle_libraries(game)
        A.focus(game)
        game.keys("F1", "F1")
        walk_with_next(game, 3)

        text = game.path("partie.txt")
        with open(text, "wb") as f:
            f.write(b"Bob-Quorel \r\nQuorel101\r\n 1.43-37 30-36   2.44-38 29-35   3.45-39 \r\n")
        A.focus(game)
        game.keys("ctrl+f")
        game.choose_in_dialog("partie.txt")
        A.wait_for(lambda: game.board() == A.after(A.OPENING), 10, "the game of the text file")
        walk_with_next(game, 5)
        game.quit()
        print("Suivant shortened each search; both walks reached the start position")
    finally:
        game.close()


if __name__ == "__main__":
    main()
