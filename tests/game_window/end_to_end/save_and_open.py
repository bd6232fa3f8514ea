#!/usr/bin/env python3
"""Two humans at one board: plays three half-moves by clicking, takes one back, saves the game
in the Sauve folder under a name typed into the emptied name field, goes back to the start of
the game, opens the saved game by its name typed the same way and finds the same position on
the screen.

Usage: save_and_open.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import sys

from game_screen import Game, START, wait_for


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.click(900, 700)      # the window takes the keys
        game.keys("ctrl+h")       # "Humain contre humain"
        # Each of these men has a single move, which a click on it plays.
        board = dict(START)
        for depart, arrivee in ((43, 37), (30, 36), (44, 38)):
            game.click_square(depart)
            board = {**board, depart: 0, arrivee: board[depart]}
            wait_for(lambda: game.board() == board, 10, "%d-%d" % (depart, arrivee))
        taken_back = {**board, 38: 0, 44: 1}

        game.click(900, 700)
        game.keys("F1")
        wait_for(lambda: game.board() == taken_back, 10, "the position before 44-38")
        game.keys("ctrl+s")
        game.name_in_dialog("partie")
        saved = game.path("Sauve", "partie.dam")
        wait_for(lambda: os.path.exists(saved) and os.path.getsize(saved) == 65285, 10,
                 "the saved game")

        game.click(900, 700)
        game.keys("ctrl+F1")      # back to the start of the game
        wait_for(lambda: game.board() == START, 10, "the start position")
        game.keys("ctrl+o")
        game.name_in_dialog("partie.dam")
        wait_for(lambda: game.board() == taken_back, 10, "the saved position opened")
        game.quit()
        print("three half-moves played, one taken back, saved, opened again")
    finally:
        game.close()


if __name__ == "__main__":
    main()
