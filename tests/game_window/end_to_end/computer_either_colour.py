#!/usr/bin/env python3
"""Training and a rated match against the computer, with the computer as White and as Black,
one game after the other from the new-game dialog on the 2D board at level 1. The computer
makes exactly one move for its side, the player's clock then runs, the player's move gets one
reply; a match is then resigned and the ratings are booked to the players' own lines of
points.dat.

Usage: computer_either_colour.py <program> <data folder>   (needs a display, xdotool, ImageMagick)
"""
import sys
import time

from game_screen import Game

# The shipped players: the computer on line 0 (2050), "Inconnu" on line 1, who always plays at
# 1500. The computer on White gains 15 from 2050; then on Black 12 from 2065.
JOURNEYS = [
    # page, computer's colour, the player's first move, points.dat after the resignation
    ("Entrainement", "Blanc", "26-32", None),
    ("Entrainement", "Noir", "43-37", None),
    ("Match", "Blanc", "26-32", ["2065", "1485"]),
    ("Match", "Noir", "43-37", ["2077", "1488"]),
]


def expect(condition, what):
    if not condition:
        sys.exit(what)


def journey(game, page, colour, move, booked):
    computer_white = colour == "Blanc"
    if page == "Match":
        game.new_game("Match", colour, line=1)
    else:
        game.new_game("Entrainement", colour, name="Joueur")
    if computer_white:
        s = game.wait_screen(lambda s: len(s.half_moves()) >= 1, 30, "the computer's move")
        time.sleep(1.5)
        s = game.screen()
        expect(len(s.half_moves()) == 1,
               "the computer played more than its own move: %s" % s.moves())
        expect(s.text("Nom_blanc") == "Quorel", "White is named %s" % s.text("Nom_blanc"))
        game.wait_screen(lambda s: s.seconds(True) >= 1, 10, "Black's clock to run")
    game.play(move)
    s = game.wait_screen(lambda s: len(s.half_moves()) == (3 if computer_white else 2), 30,
                         "the computer's reply")
    expect(s.half_moves()[-2 if computer_white else 0] == move,
           "the player's move is missing: %s" % s.moves())
    time.sleep(1.5)
    expect(len(game.screen().half_moves()) == (3 if computer_white else 2),
           "the computer moved for the player")
    if booked:
        game.click_control("Abandon1")
        game.wait_screen(lambda s: game.ratings() == booked, 10,
                         "the ratings %s in points.dat" % booked)
        game.click_control("BitBtn13")        # OK on the result
        game.wait_screen(lambda s: not s.shown("fin_de_parties"), 10, "the result closed")
    print("%s with the computer as %s: %s" % (page, colour, " ".join(s.half_moves())))


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.choose_level(1)
        for page, colour, move, booked in JOURNEYS:
            journey(game, page, colour, move, booked)
        game.quit()
    finally:
        game.close()


if __name__ == "__main__":
    main()
