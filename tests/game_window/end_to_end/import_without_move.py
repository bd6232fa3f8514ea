#!/usr/bin/env python3
"""A text game whose last move leaves White without a move, imported with "Ouvrir un fichier
texte" on a 3D board: the game ends at once (the end is announced and the text export, Ctrl+T,
gives Black the win), and the 3D name panels show the names read as every load shows them.

Usage: import_without_move.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

import game_screen_analysis as A
from game_screen import Game

# 76 half-moves from the start, after which White, to move, has no move.
GAME = """Bob-Quorel
Quorel101
 1.46-40 29-36   2.40-34 28x39   3.45x34 27x40   4.47x34 36-42  
 5.34-28 23x34   6.43-37 22-27   7.53-47 42x40   8.37-32 26x37  
 9.44x31 25-32  10.52-47 40x53  11.59x48 34-40  12.65-59 19-25  
13.71-65 15-22  14.58-52 32-38  15.60-53 25-32  16.50-45 27-34  
17.45-39 34x58  18.63x52 30-36  19.57-51 20-26  20.52-47 40x64  
21.70x59 09-15  22.69-63 32-37  23.31x09 03x14  24.63-58 24-30  
25.58-52 17-23  26.48-41 36x45  27.56-50 45x43  28.54-48 30-36  
29.48-41 36x47  30.72-65 23-28  31.59-53 47x71  32.55-49 43x69  
33.61-56 69x49  34.66-60 71x54  35.68-62 49x69  36.67-61 69-62  
37.61-55 11-17  38.55-49 62x43  
"""


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        with open(game.path("sans_coup.txt"), "wb") as f:
            f.write(GAME.replace("\n", "\r\n").encode("cp1252"))
        A.choose_3d_board(game)
        A.focus(game)
        game.keys("ctrl+f")                      # "Ouvrir un fichier texte"
        game.choose_in_dialog("sans_coup.txt")
        s = game.wait_screen(lambda s: len(s.half_moves()) == 76, 15, "the imported game")
        if not s.text("qui_gagne"):
            sys.exit("no end announced after the import")
        if (s.text("B3D"), s.text("N3D")) != ("Bob : ", "Quorel : "):
            sys.exit("the 3D name panels read %r and %r" % (s.text("B3D"), s.text("N3D")))
        A.focus(game)
        game.keys("ctrl+t")
        game.choose_in_dialog("exportee.txt")
        A.wait_for_file(game.path("exportee.txt"))
        result = A.lines(game.path("exportee.txt"))[0]
        if result != "Bob-Quorel  0-2":
            sys.exit("result line %r" % result)
        game.quit()
        print("the imported game ended: %s" % s.text("qui_gagne"))
    finally:
        game.close()


if __name__ == "__main__":
    main()
