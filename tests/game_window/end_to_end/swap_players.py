#!/usr/bin/env python3
"""Training at level 1, the player White: 43-37 and its answer, then "Inverser les joueurs"
(F4) while White's clock runs; once while the computer ponders, then in a new game with pondering
off (the swap then arrives in the game loop's own pumping). The computer makes White's move, one move
only, White's clock goes on from where it stood, and the player's clock (Black's now) runs.

Usage: swap_players.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

from game_screen import Game, MENU_TITLES


def journey(game, ponder):
    if not ponder:
        game.new_game("Entrainement", "Noir")
        game.menu(MENU_TITLES["Options"], 5)   # "Réflexion sur temps adverse" off
        game.wait_screen(lambda s: not s.checked("Rflexionsurtempsadverse1"), 10,
                         "pondering off")
    game.play("43-37")
    game.wait_screen(lambda s: len(s.half_moves()) == 2, 30, "the answer to 43-37")
    time.sleep(3)
    before = game.screen().seconds(False)
    game.keys("F4")
    s = game.wait_screen(lambda s: len(s.half_moves()) >= 3, 30, "the computer's White move")
    if s.seconds(False) < before:
        sys.exit("White's clock went back from %d s to %s" % (before, s.clock(False)))
    time.sleep(2)
    s = game.screen()
    if len(s.half_moves()) != 3:
        sys.exit("the computer moved for the player too: %s" % s.moves())
    black = s.seconds(True)
    time.sleep(1.5)
    if game.screen().seconds(True) <= black:
        sys.exit("the player's clock (Black's) does not run")
    print("after F4 (pondering %s) the computer played %s; White's clock went on from %d s"
          % ("on" if ponder else "off", s.half_moves()[2], before))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        for ponder in (True, False):
            journey(game, ponder)
        game.quit()
    finally:
        game.close()


if __name__ == "__main__":
    main()
