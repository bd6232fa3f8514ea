#!/usr/bin/env python3
"""Position setup in a game against the computer (Black, level 1). After 43-37, the reply and a
take-back, setup is entered (Ctrl+I) and left by the move list's tab with the turn panel on the
player's turn: the seconds spent in setup land on no clock, White is to move, its clock going
on from the value it showed, and a click on a White man plays it, which the computer answers.
Then the board is emptied and men are placed on 44, 45 (White) and 20 (Black): no half-move
leads to that position, in the move list or in last72.dam written by "Quitter".

Usage: set_up_in_a_game.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

import game_screen_analysis as A
from game_screen import Game, MOVE_LIST_TAB, wait_for

SECONDS_IN_SETUP = 4


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        game.click_square(43)
        game.wait_screen(lambda s: len(s.half_moves()) == 2, 60, "the computer's reply")
        A.focus(game)
        game.keys("F1")
        wait_for(lambda: game.board() == A.after([(43, 37)]), 10, "the reply taken back")

        game.keys("ctrl+i")
        s = game.wait_screen(lambda s: s.shown("vider1"), 10, "the position setup")
        if (s.text("Couleurjoue"), s.text("Couleurordi")) != ("Joueur joue", "Ordinateur noir"):
            sys.exit("the panels read %r and %r" % (s.text("Couleurjoue"), s.text("Couleurordi")))
        before = game.screen()
        time.sleep(SECONDS_IN_SETUP)
        s = game.screen()
        if (s.clock(False), s.clock(True)) != (before.clock(False), before.clock(True)):
            sys.exit("in setup the clocks went from %s %s to %s %s" % (
                before.clock(False), before.clock(True), s.clock(False), s.clock(True)))
        game.click(*MOVE_LIST_TAB)
        s = game.wait_screen(lambda s: not s.shown("vider1"), 10, "the end of the setup")
        # White's clock runs again: a tick may have passed since the setup ended.
        if (s.seconds(False) - before.seconds(False) not in (0, 1) or
                s.clock(True) != before.clock(True)):
            sys.exit("after the setup the clocks read %s %s, before it %s %s" % (
                s.clock(False), s.clock(True), before.clock(False), before.clock(True)))
        game.play("37-31")
        game.wait_screen(lambda s: len(s.half_moves()) == 2 and s.half_moves()[0] == "37-31",
                         60, "White's 37-31 and the computer's reply")

        game.set_up(white=[44, 45], black=[20])
        s = game.screen()
        if s.moves():
            sys.exit("after the setup the move list reads %s" % s.moves())
        game.quit()
        data = open(game.path("last72.dam"), "rb").read()
        kept = A.game_file(game.path("last72.dam"))
        set_up = {s: 1 if s in (44, 45) else 3 if s == 20 else 0 for s in range(1, 73)}
        if kept["current"] != 0 or data[0] != 0 or A.position(kept["records"][0]) != set_up:
            sys.exit("last72.dam keeps half-move %d of %d, and record 0 is %s the position set "
                     "up" % (kept["current"], data[0],
                             "" if A.position(kept["records"][0]) == set_up else "not"))
        print("White moved after the setup; the position set up begins the game kept")
    finally:
        game.close()


if __name__ == "__main__":
    main()
