#!/usr/bin/env python3
"""Two humans from the new-game dialog: each side's move is entered on the board, the computer
never moves, and the clock of the side to move runs while the other stands. The new-game dialog
opened again and cancelled leaves the game as it was: the next move, White's capture 37x26
alone on its line, goes on its list. It goes into the text file ("Créer un fichier texte",
Ctrl+T), and the file read back ("Ouvrir un fichier texte", Ctrl+F) gives the same three
half-moves under the same names.

Usage: two_humans.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

import game_screen_analysis as A
from game_screen import Game, START, wait_for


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
        A.focus(game)
        game.keys("ctrl+t")
        game.choose_in_dialog("partie.txt")
        A.wait_for_file(game.path("partie.txt"))
        written = A.lines(game.path("partie.txt"))
        if written[:3] != ["Alice-Bruno ", "Quorel101", " 1.43-37 26-32   2.37x26  "]:
            sys.exit("the text file reads %r" % written)
        A.focus(game)
        game.keys("ctrl+F1")
        wait_for(lambda: game.board() == START, 10, "the start of the game")
        game.keys("ctrl+f")
        game.choose_in_dialog("partie.txt")
        played = {**A.after([(43, 37), (26, 32), (37, 26)]), 32: 0}
        wait_for(lambda: game.board() == played, 10, "the game read back")
        s = game.screen()
        if s.half_moves() != ["43-37", "26-32", "37x26"]:
            sys.exit("read back, the move list reads %s" % s.moves())
        if (s.text("Nom_blanc"), s.text("Nom_noir")) != ("Alice", "Bruno"):
            sys.exit("read back, the names are %r and %r" % (s.text("Nom_blanc"),
                                                             s.text("Nom_noir")))
        game.quit()
        print("Alice and Bruno played 43-37 26-32 37x26; White's clock ran; a cancelled new "
              "game kept their game; the text file read back gives the same game")
    finally:
        game.close()


if __name__ == "__main__":
    main()
