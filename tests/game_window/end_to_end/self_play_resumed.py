#!/usr/bin/env python3
"""A game left in computer-against-computer play resumes in it, and a game opened plays the
computer on the side its name is on. On the 2D board at level 1, "Ordinateur contre ordinateur"
(Ctrl+C) from the start, then "Quitter" (Alt+X) between two of its moves; the program started
again on the 3D board "Classique" resumes the game with the mode checked, and the computer goes
on playing. A game opened with "Ouvrir" (Ctrl+O) whose record keeps White as the computer's
colour, "Quorel" being Black's name, with Black to move: the computer plays Black's move.

Usage: self_play_resumed.py <program> <data folder>   (needs a display, xdotool, ImageMagick)
"""
import subprocess
import sys
import time

import game_screen_analysis as A
from game_screen import Game

# Black to move: its man on 6 has the one move 6-12.
BLACK_TO_MOVE = {6: A.BLACK_MAN, 67: A.WHITE_MAN}


def quit_between_moves(game):
    """"Quitter" is off while the computer thinks: Alt+X again until one arrives between two
    moves and the program ends."""
    end = time.time() + 30
    while game.process.poll() is None:
        if time.time() > end:
            sys.exit("the program did not end after Quitter")
        subprocess.run(["xdotool", "key", "alt+x"], check=True)
        time.sleep(0.1)
    if game.process.returncode != 0:
        sys.exit("exit status %d" % game.process.returncode)


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        game.keys("ctrl+c")
        game.wait_screen(lambda s: len(s.half_moves()) >= 3, 30, "three half-moves")
        A.focus(game)
        quit_between_moves(game)
        left = A.game_file(game.path("last72.dam"))["current"]

        A.restart(game)
        A.choose_3d_board(game)
        s = game.wait_screen(lambda s: len(s.half_moves()) > left, 20,
                             "the computer going on after half-move %d" % left)
        if not s.checked("Ordinateurcontreordinateur1"):
            sys.exit("the resumed game is not computer against computer")
        game.keys("ctrl+c")
        game.wait_screen(lambda s: s.enabled("Ouvrir1"), 15, "the player's turn")

        A.write_position(game.path("Sauve", "noir_au_trait.dam"), BLACK_TO_MOVE, side=1,
                         computer=0)
        A.focus(game)
        game.keys("ctrl+o")
        game.choose_in_dialog("noir_au_trait.dam")
        game.wait_screen(lambda s: any("06-12" in line for line in s.moves()), 15,
                         "the computer's move for Black, the side of its name")
        print("resumed after half-move %d and went on; Black's move played after the open"
              % left)
    finally:
        game.close()


if __name__ == "__main__":
    main()
