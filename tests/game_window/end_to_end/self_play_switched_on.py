#!/usr/bin/env python3
"""Computer against computer switched on while the computer thinks on the player's time: on the
2D board at level 1, 43-37 and its answer; while White's clock runs and the computer ponders,
"Ordinateur contre ordinateur" (Ctrl+C). The pondering stops, White's move is played at once
with White's clock kept, and the computer goes on with Black's; Ctrl+C again, and the player
has the side to move.

Usage: self_play_switched_on.py <program> <data folder>   (needs a display, xdotool, ImageMagick)
"""
import sys
import time

from game_screen import Game


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        game.play("43-37")
        game.wait_screen(lambda s: len(s.half_moves()) == 2, 30, "the answer to 43-37")
        time.sleep(3)
        before = game.screen().seconds(False)
        game.keys("ctrl+c")
        s = game.wait_screen(lambda s: len(s.half_moves()) >= 3, 15, "White's move at once")
        if not s.checked("Ordinateurcontreordinateur1"):
            sys.exit("computer against computer is not checked")
        if s.seconds(False) < before:
            sys.exit("White's clock went back from %d s to %s" % (before, s.clock(False)))
        game.wait_screen(lambda s: len(s.half_moves()) >= 4, 15, "Black's move after it")
        game.keys("ctrl+c")
        s = game.wait_screen(lambda s: s.enabled("Quitter1"), 15, "the player's turn")
        game.quit()
        print("White's clock at %d s when switched on; then %s" % (before, s.moves()))
    finally:
        game.close()


if __name__ == "__main__":
    main()
