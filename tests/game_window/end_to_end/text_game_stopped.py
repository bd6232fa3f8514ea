#!/usr/bin/env python3
"""A text game whose fourth half-move, Black's "28-99", cannot be played, read with "Ouvrir un
fichier texte" (Ctrl+F) at level 1: the error box names move 2 of Black and its text, and behind
it the game holds the three half-moves before it; once the box is closed the computer, Black,
replies from there with its capture.

Usage: text_game_stopped.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game, wait_for

GAME = "Bob-Quorel \r\nQuorel101\r\n 1.46-40 29-36   2.40-34 28-99   3.45x34 27x40  \r\n"
KEPT = ["46-40", "29-36", "40-34"]


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        with open(game.path("arrete.txt"), "wb") as f:
            f.write(GAME.encode("cp1252"))
        A.focus(game)
        game.keys("ctrl+f")
        game.choose_in_dialog("arrete.txt")
        s = game.wait_screen(lambda s: s.shown("message_text"), 15, "the error box")
        shown = (s.text("message_title"), s.text("message_text"))
        if shown != ("Erreur", "Impossible de jouer le coup 2 des noirs : 28-99 "
                               "La partie s'arrête avant ce coup."):
            sys.exit("the box reads %r" % (shown,))
        if s.half_moves() != KEPT:
            sys.exit("behind the box the move list reads %s" % s.moves())
        game.keys("Return")
        wait_for(lambda: not game.screen().shown("message_text"), 10, "the box closed")
        s = game.wait_screen(lambda s: len(s.half_moves()) == 4, 60, "the computer's reply")
        if s.half_moves()[:3] != KEPT or "x" not in s.half_moves()[3]:
            sys.exit("after the box the move list reads %s" % s.moves())
        game.quit()
        print("the box named %s; the game kept %s and Black replied %s"
              % (shown[1], " ".join(KEPT), s.half_moves()[3]))
    finally:
        game.close()


if __name__ == "__main__":
    main()
