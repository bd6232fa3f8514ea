#!/usr/bin/env python3
"""Creates a player rated 1600 through "Joueurs > Nouveau joueur", starts a rated match against
the computer from the new-game dialog with that player chosen in the list, resigns, and checks
the ratings booked in points.dat: 1600 against 2050 loses 12 points.

Usage: rated_match.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

from game_screen import Game, wait_for


def lines(path):
    return open(path, "rb").read().decode("cp1252").split("\r\n")[:-1]


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.menu(249, 1)                      # "Joueurs", "Nouveau joueur"
        time.sleep(0.8)
        game.type("Testeur")
        game.click(56 + 16 + 16 + 6, 56 + 80 + 24 + 10)   # the 1600 capital
        game.click(56 + 48 + 56, 56 + 336 + 16)           # OK
        wait_for(lambda: lines(game.path("joueurs.dat"))[-1:] == ["Testeur"], 10,
                 "the new player in joueurs.dat")
        if lines(game.path("points.dat")) != ["2050", "1500", "1600"]:
            sys.exit("points.dat after the new player: %s" % lines(game.path("points.dat")))

        game.keys("ctrl+n")
        time.sleep(0.8)
        game.click(358, 133)      # the "Match" tab
        time.sleep(0.5)
        game.click(300, 215)      # "Testeur", line 2 of the names
        game.click(344, 422)      # OK: the match starts, the computer on Black
        time.sleep(1)
        game.click(720, 250)      # "Abandonner" on the move list's page
        wait_for(lambda: lines(game.path("points.dat")) == ["2062", "1500", "1588"], 10,
                 "the ratings booked after the resignation")
        game.quit()
        print("new player Testeur rated 1600, match resigned, points.dat booked 1588 and 2062")
    finally:
        game.close()


if __name__ == "__main__":
    main()
