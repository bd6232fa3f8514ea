#!/usr/bin/env python3
"""A game whose side to move has no move ends as soon as it is read: opened with "Ouvrir"
(Ctrl+O), then kept by "Quitter" and resumed on a 3D board at the next start. White's only man
on 43 is blocked by Black's men on 37 and 32, White to move: each time the text export
(Ctrl+T) gives Black the win.

Usage: stalled_game.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game, wait_for

BLOCKED = {43: A.WHITE_MAN, 37: A.BLACK_MAN, 32: A.BLACK_MAN}


def result_exported(game, name):
    A.focus(game)
    game.keys("ctrl+t")
    game.choose_in_dialog(name)
    A.wait_for_file(game.path(name))
    result = A.lines(game.path(name))[0]
    if result != "Bob-Quorel  0-2":
        sys.exit("%s: result line %r" % (name, result))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        A.write_position(game.path("Sauve", "bloque.dam"), BLOCKED, side=0)
        game.choose_2d_board()
        A.focus(game)
        game.keys("ctrl+o")
        game.choose_in_dialog("bloque.dam")
        wait_for(lambda: all(game.board()[s] == p for s, p in BLOCKED.items()), 10,
                 "the blocked position")
        result_exported(game, "ouverte.txt")
        game.quit()

        A.restart(game)
        A.choose_3d_board(game)
        result_exported(game, "reprise.txt")
        game.quit()
        print("the blocked game ended when opened and when resumed")
    finally:
        game.close()


if __name__ == "__main__":
    main()
