#!/usr/bin/env python3
"""A game that Black began, through a text file and back. At the start position, position setup
(Ctrl+I) with the turn panel set to "Ordinateur joue", left by the move list's tab at level 1:
the computer (Black) makes the first half-move, White answers 43-37 and the computer replies.
"Créer un fichier texte" (Ctrl+T) writes move 1 with White's place empty ("…"). After a new
game, "Ouvrir un fichier texte" (Ctrl+F) of that file gives back the same three half-moves on
the same board, Black's first, and White, the player, to move.

Usage: text_game_black_first.py <program> <data folder>   (needs a display, xdotool and
ImageMagick)
"""
import re
import sys
import time

import game_screen_analysis as A
from game_screen import Game, MOVE_LIST_TAB, START, wait_for


def half_moves(s):
    """The half-moves of the move list, without White's empty place."""
    return [m for m in s.half_moves() if m != "…"]


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        A.focus(game)
        game.keys("ctrl+i")
        game.wait_screen(lambda s: s.shown("vider1"), 10, "the position setup")
        game.click_control("Couleurjoue")
        game.wait_screen(lambda s: s.text("Couleurjoue") == "Ordinateur joue", 10,
                         "the computer's turn on the panel")
        game.click(*MOVE_LIST_TAB)
        game.wait_screen(lambda s: len(half_moves(s)) == 1, 60, "Black's first half-move")
        game.click_square(43)
        s = game.wait_screen(lambda s: len(half_moves(s)) == 3, 60, "43-37 and the reply")
        played, lines_shown = half_moves(s), s.moves()
        if played[1] != "43-37" or not lines_shown[0].startswith("1.…"):
            sys.exit("the move list reads %s" % lines_shown)
        board = game.board()

        A.focus(game)
        game.keys("ctrl+t")
        game.choose_in_dialog("noirs.txt")
        A.wait_for_file(game.path("noirs.txt"))
        moves_line = open(game.path("noirs.txt"), "rb").read().split(b"\r\n")[2]
        if not moves_line.startswith(b" 1.\x85     ") or \
                re.findall(r"\d\d[-x]\d\d", moves_line.decode("cp1252")) != played:
            sys.exit("the text file's moves read %r" % moves_line)

        game.new_game("Entrainement")
        wait_for(lambda: game.board() == START, 10, "the new game")
        A.focus(game)
        game.keys("ctrl+f")
        game.choose_in_dialog("noirs.txt")
        s = game.wait_screen(lambda s: s.moves() != [], 10, "the game read back")
        if s.moves() != lines_shown:
            sys.exit("read back, the move list reads %s, not %s" % (s.moves(), lines_shown))
        if game.board() != board:
            sys.exit("read back, the board is not the game's")
        time.sleep(2)
        if game.screen().moves() != lines_shown:
            sys.exit("the computer moved after the import, with White to move")
        game.quit()
        print("Black began with %s; the text file read back gives %s, White to move"
              % (played[0], " ".join(played)))
    finally:
        game.close()


if __name__ == "__main__":
    main()
