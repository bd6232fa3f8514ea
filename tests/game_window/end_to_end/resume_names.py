#!/usr/bin/env python3
"""A game begun from the 2D button keeps its players' names: one half-move between two humans,
"Quitter" (Alt+X), the program started again on a 3D board resumes the game, and "Quitter"
once more keeps the same names in last72.dam.

Usage: resume_names.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game


def names_kept(game, when):
    kept = A.game_file(game.path("last72.dam"))
    record = kept["records"][kept["current"]]
    if kept["current"] != 1 or (record["white"], record["black"]) != ("Inconnu", "Quorel"):
        sys.exit("%s: half-move %d, names %r and %r kept" %
                 (when, kept["current"], record["white"], record["black"]))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        A.two_humans_after(game, A.OPENING[:1])
        game.quit()
        names_kept(game, "after the game begun on the 2D board")

        A.restart(game)
        A.choose_3d_board(game)
        game.quit()
        names_kept(game, "after the game resumed on a 3D board")
        print("the names Inconnu and Quorel kept through a resume")
    finally:
        game.close()


if __name__ == "__main__":
    main()
