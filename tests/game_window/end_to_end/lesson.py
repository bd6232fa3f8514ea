#!/usr/bin/env python3
"""A lesson: "Leçons, exercices et problèmes" (Ctrl+L) opens the sacrifice lesson, its comments
show beside the board and its position on it; the player's 45-38 gets Black's forced 32x45.

Usage: lesson.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game, wait_for


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        lesson = A.game_file(game.path("Problemes", "lecon3_le_sacrifice.dam"))
        shown = A.position(lesson["records"][lesson["current"]])
        game.choose_2d_board()
        A.focus(game)
        game.keys("ctrl+l")
        game.choose_in_dialog("lecon3_le_sacrifice.dam")
        wait_for(lambda: A.window_named(game, "lecon3_le_sacrifice.damt") is not None, 10,
                 "the lesson's comments")
        A.move_off_the_board(A.window_named(game, "lecon3_le_sacrifice.damt"))
        wait_for(lambda: game.board() == shown, 10, "the lesson's position")

        game.click_square(45)
        game.click_square(38)
        answered = {**shown, 45: A.BLACK_MAN, 38: A.EMPTY, 32: A.EMPTY}
        wait_for(lambda: game.board() == answered, 60, "45-38 and Black's 32x45")
        game.quit()
        print("the lesson opened with its comments; 45-38 got Black's forced capture")
    finally:
        game.close()


if __name__ == "__main__":
    main()
