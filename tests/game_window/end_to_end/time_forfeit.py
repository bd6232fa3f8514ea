#!/usr/bin/env python3
"""A rated match lost on time at level 1, the shortest time control (58 s and 2 s of grace), by
a player rated 1800, whose time is not doubled, with the computer as White. The player lets the
clock run past the limit, then moves; the computer's turn finds the player over time, the player
loses and points.dat books the loss to the player's line and the gain to the computer's.

Usage: time_forfeit.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys
import time

from game_screen import MENU_TITLES, Game

LIMIT = 58 + 2
# The colour the hand-over once got wrong; the other colour and the other endings are booked by
# the window's tests, which need not wait for a clock.
JOURNEYS = [
    # new player, the computer's colour, the player's move, points.dat after the forfeit
    ("Tardif", "Blanc", "26-32", ["2062", "1500", "1788"]),
]


def new_player(game, name):
    """"Joueurs > Nouveau joueur" with the capital 1800."""
    game.menu(MENU_TITLES["Joueurs"], 1)
    game.wait_screen(lambda s: s.shown("Nouveau_joueur"), 10, "the new-player panel")
    game.click_control("Joueur")
    game.type(name)
    game.click_control("K1800")
    game.click_control("BitBtn22")
    game.wait_screen(lambda s: game.ratings()[-1] == "1800", 10, "the new player's rating")


def journey(game, name, colour, move, booked):
    new_player(game, name)
    game.new_game("Match", colour, line=len(booked) - 1)
    computer_white = colour == "Blanc"
    if computer_white:
        game.wait_screen(lambda s: len(s.half_moves()) == 1, 30, "the computer's first move")
    game.wait_screen(lambda s: s.seconds(computer_white) > LIMIT, LIMIT + 20,
                     "the player's clock past the limit")
    game.play(move)
    s = game.wait_screen(lambda s: s.shown("fin_de_parties"), 10, "the game end")
    if s.text("qui_gagne") != "Temps dépassé, gain QUOREL":
        sys.exit("the end reads %r" % s.text("qui_gagne"))
    if game.ratings() != booked:
        sys.exit("points.dat after the forfeit: %s, not %s" % (game.ratings(), booked))
    game.click_control("BitBtn13")        # OK on the result
    # The game goes on unrated: the computer still answers the move.
    game.wait_screen(lambda s: not s.shown("fin_de_parties") and s.enabled("Joueurs1") and
                     len(s.half_moves()) == (3 if computer_white else 2), 30,
                     "the result closed and the computer's reply")
    print("%s lost on time against the computer as %s: %s" % (name, colour, booked))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        for row in JOURNEYS:
            journey(game, *row)
        game.quit()
    finally:
        game.close()


if __name__ == "__main__":
    main()
