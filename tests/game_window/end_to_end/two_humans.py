#!/usr/bin/env python3
"""Two humans from the new-game dialog: each side's move is entered on the board, the computer
never moves, and the clock of the side to move runs while the other stands. The new-game dialog
opened again and cancelled leaves the game as it was: the next move goes on its list.

Usage: two_humans.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

from game_screen import Game


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.keys("ctrl+n")
        game.wait_screen(lambda s: s.shown("Nouvelle_partie"), 10, "the new-game dialog")
        game.click(451, 133)                     # the page "Humain contre humain"
        game.wait_screen(lambda s: s.shown("Joueur2"), 10, "the page of two humans")
        game.click_control("Joueur2")
        game.type("Alice")
        game.click_control("Joueur3")
        game.type("Bruno")
        game.click_control("BitBtn17")
        s = game.wait_screen(lambda s: not s.shown("Nouvelle_partie"), 10, "the game started")
        if (s.text("Nom_blanc"), s.text("Nom_noir")) != ("Alice", "Bruno"):
            sys.exit("names shown: %s, %s" % (s.text("Nom_blanc"), s.text("Nom_noir")))
        for move, count in (("43-37", 1), ("26-32", 2)):
            game.play(move)
            game.wait_screen(lambda s: len(s.half_moves()) == count, 10, move)
        time.sleep(1.5)
        s = game.screen()
        if s.half_moves() != ["43-37", "26-32"]:
            sys.exit("the move list reads %s" % s.moves())
        white, black = s.seconds(False), s.seconds(True)
        time.sleep(1.5)
        s = game.screen()
        if not (s.seconds(False) > white and s.seconds(True) == black):
            sys.exit("White to move, yet the clocks read %s and %s"
                     % (s.clock(False), s.clock(True)))

        game.keys("ctrl+n")
        s = game.wait_screen(lambda s: s.shown("Nouvelle_partie"), 10, "the new-game dialog")
        game.click_control("BitBtn19")           # "Annuler" on the page of two humans
        s = game.wait_screen(lambda s: not s.shown("Nouvelle_partie"), 10, "the dialog closed")
        if s.half_moves() != ["43-37", "26-32"]:
            sys.exit("after Annuler the move list reads %s" % s.moves())
        game.play("37x26")
        s = game.wait_screen(lambda s: len(s.half_moves()) == 3, 10, "37x26")
        if s.moves() != ["1.43-37 26-32", "2.37x26"]:
            sys.exit("after 37x26 the move list reads %s" % s.moves())
        game.quit()
        print("Alice and Bruno played 43-37 26-32; White's clock runs; a cancelled new game "
              "kept their game")
    finally:
        game.close()


if __name__ == "__main__":
    main()
