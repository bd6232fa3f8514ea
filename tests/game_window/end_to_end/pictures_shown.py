#!/usr/bin/env python3
"""Starts the game in a copy of the data folder, chooses the 2D board on the intro screen and
reads the window from the screen: every picture box of the 2D view (the clock faces and pieces of
the two clock panels, the glyphs of the move-list buttons) shows a drawn picture, neither a blank
white box nor a bare button.

Usage: pictures_shown.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import sys

from game_screen import Game, MENU, screenshot

# Client coordinates of the picture boxes of the 2D view with the move list's page shown (the
# page starts 2 pixels in and 22 below the page control).
PAGE = (512 + 2, 96 + 22)
BOXES = {
    "Image1 (Black's clock face)": (512 + 4, 8 + 8, 121, 65),
    "Image4 (Black's piece)": (512 + 132, 8 + 4, 49, 49),
    "Image2 (White's clock face)": (512 + 4, 428 + 8, 121, 65),
    "Image3 (White's piece)": (512 + 132, 428 + 4, 49, 49),
}
for name, (x, y) in {"SpeedButton1": (168, 16), "SpeedButton2": (168, 64),
                     "SpeedButton4": (224, 16), "SpeedButton5": (224, 64),
                     "SpeedButton3": (168, 232)}.items():
    BOXES[name] = (PAGE[0] + x, PAGE[1] + y, 41, 41)


def fault(pixels, width, box):
    """What is wrong with the box's pixels, or None: a drawing has many colours, and a blank
    picture box is white, a bare button its face with a few lines of bevel."""
    x0, y0, w, h = box
    colours = {}
    for y in range(y0 + MENU, y0 + MENU + h):
        for x in range(x0, x0 + w):
            i = 3 * (y * width + x)
            c = bytes(pixels[i:i + 3])
            colours[c] = colours.get(c, 0) + 1
    white = colours.get(b"\xff\xff\xff", 0) / (w * h)
    if white > 0.3:
        return "%d%% white" % (100 * white)
    if len(colours) < 12:
        return "only %d colours" % len(colours)
    return None


def main():
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        width, _, pixels = screenshot(game.window)
        faults = {name: fault(pixels, width, box) for name, box in BOXES.items()}
        faults = {name: f for name, f in faults.items() if f}
        for name, f in faults.items():
            print("blank picture box %s: %s" % (name, f))
        if faults:
            sys.exit(1)
        print("every picture box of the 2D view shows its picture")
    finally:
        game.close()


if __name__ == "__main__":
    main()
