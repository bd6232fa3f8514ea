#!/usr/bin/env python3
"""A game left with the computer's colour to move goes on with the computer's move, and the
players keep their names: one half-move between two humans, "Quitter" (Alt+X); the program
started again on a 3D board resumes the game as a game against the computer, which plays
Black's move, and the game saved then keeps the names. A game opened with "Ouvrir" (Ctrl+O)
with the computer's colour to move gets its move too.

Usage: resume_names.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game

# Black to move, the computer playing Black: its man on 6 has the one move 6-12.
BLACK_TO_MOVE = {6: A.BLACK_MAN, 67: A.WHITE_MAN}


def names_kept(path, when, half_move, names):
    kept = A.game_file(path)
    record = kept["records"][kept["current"]]
    if kept["current"] != half_move or (record["white"], record["black"]) != names:
        sys.exit("%s: half-move %d, names %r and %r kept" %
                 (when, kept["current"], record["white"], record["black"]))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        A.two_humans_after(game, A.OPENING[:1])
        game.quit()
        names_kept(game.path("last72.dam"), "after the game begun on the 2D board", 1,
                   ("Inconnu", "Quorel"))

        A.restart(game)
        A.choose_3d_board(game)
        game.wait_screen(lambda s: len(s.half_moves()) == 2, 30, "the computer's move for Black")
        A.focus(game)
        game.keys("ctrl+s")
        game.choose_in_dialog("reprise.dam")
        A.wait_for_file(game.path("Sauve", "reprise.dam"))
        names_kept(game.path("Sauve", "reprise.dam"), "after the game resumed on a 3D board", 2,
                   ("Inconnu", "Quorel"))

        A.write_position(game.path("Sauve", "noir_au_trait.dam"), BLACK_TO_MOVE, side=1,
                         computer=1)
        A.focus(game)
        game.keys("ctrl+o")
        game.choose_in_dialog("noir_au_trait.dam")
        game.wait_screen(lambda s: any("06-12" in line for line in s.moves()), 15,
                         "the computer's move in the game opened")
        game.quit()
        names_kept(game.path("last72.dam"), "after the game opened", 1, ("Bob", "Quorel"))
        print("the computer moved for its colour after a resume and an open; names kept")
    finally:
        game.close()


if __name__ == "__main__":
    main()
