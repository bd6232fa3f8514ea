#!/usr/bin/env python3
"""A move entered while the computer thinks on the player's time, at level 7 with the opening
lists off: 44-38; while the computer thinks, the arrows "Avancer" and "Aller à la fin" beside
the move list have nothing to reach and leave it thinking; its answer stopped by "Arrêt du
calcul", then 45-39 entered as a player does, the man and then its target, while the computer
ponders. 45-39 is the man's only move and is played on the first click; the second click must
neither cut the computer's answer short nor pick the man up again.

Usage: move_while_pondering.py <program> <data folder>   (needs a display, xdotool, ImageMagick)
"""
import sys
import time

from game_screen import Game, MENU_TITLES


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(7)
        game.menu(MENU_TITLES["Paramétrage"], 1)          # "Bibliothèques actives" off
        game.wait_screen(lambda s: not s.checked("Bibliothquesactives1"), 10, "lists off")
        s = game.screen()
        if not (s.checked("Rflexionsurtempsadverse1") and
                s.checked("Arretrflexionparclicsouris1")):
            sys.exit("pondering and the stop by a click are not on")
        game.play("44-38")
        time.sleep(1)
        for arrow in ("SpeedButton2", "SpeedButton5"):     # "Avancer", "Aller à la fin"
            game.click_control(arrow)
        time.sleep(0.5)
        if game.screen().enabled("Quitter1"):
            sys.exit("the computer stopped thinking after the arrows")
        game.menu(MENU_TITLES["Options"], 2)               # "Arrêt du calcul"
        game.wait_screen(lambda s: len(s.half_moves()) == 2, 30, "the stopped answer")
        time.sleep(1.5)                                    # the computer ponders
        game.click_square(45)
        time.sleep(0.3)
        game.click_square(39)
        played = time.time()
        game.wait_screen(lambda s: len(s.half_moves()) >= 3, 10, "45-39")
        s = game.wait_screen(lambda s: len(s.half_moves()) >= 4, 60, "the answer to 45-39")
        thought = time.time() - played
        # Level 7 aims at about 4 s for this move.
        if thought < 2.5:
            sys.exit("the answer to 45-39 came after %.1f s" % thought)
        time.sleep(1)
        s = game.screen()
        if len(s.half_moves()) != 4:
            sys.exit("the click on 39 was taken as White's next move: %s" % s.moves())
        if s.half_moves()[2] != "45-39":
            sys.exit("45-39 was not played: %s" % s.moves())
        if game.framed_red(39):
            sys.exit("the man on 39 is shown picked up")
        game.quit()
        print("45-39 answered after %.1f s: %s" % (thought, " ".join(s.half_moves())))
    finally:
        game.close()


if __name__ == "__main__":
    main()
