"""The 3D board of the "Classique" style read from the screen and clicked: each square's tile
lies at a fixed place of the picture, drawn from one bitmap per place and content, so the
content of a square is the bitmap of its place that the screen matches best."""
import os
import struct

from game_screen import screenshot

# The picture's top left corner in the window: the 3D panel at (6, 0) of the client area, the
# picture 8 pixels above the panel's top, the menu bar of 25 pixels above the client area.
PICTURE = (6, 25 - 8)
ROWS_Y = (61, 85, 112, 137, 163, 190, 222, 251, 283, 320, 355, 391)
ROWS_X = ((179, 248, 313, 382, 449, 514), (143, 211, 280, 346, 416, 483),
          (173, 244, 312, 383, 452, 521), (134, 205, 276, 345, 419, 490),
          (165, 239, 310, 385, 456, 529), (124, 196, 272, 345, 422, 495),
          (155, 233, 308, 386, 462, 536), (113, 189, 269, 346, 426, 503),
          (146, 229, 306, 388, 466, 543), (101, 180, 264, 345, 430, 510),
          (135, 223, 304, 391, 473, 555), (87, 172, 261, 345, 433, 518))
# Tile bitmaps by content code: empty, white man, white king, black man, black king.
PREFIXES = ("pv", "pb", "db", "pn", "dn")
SAMPLE_STEP = 3


def tile_origin(place):
    """The top left corner of the tile of a place (1 to 72) in window pixels."""
    row, k = (place - 1) // 6, (place - 1) % 6
    return PICTURE[0] + ROWS_X[row][k], PICTURE[1] + ROWS_Y[row]


def read_bmp(path):
    """A 24-bit bitmap as (width, height, rows of (r, g, b) from the top)."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        row = offset + (height - 1 - y) * stride
        rows.append([(data[row + 3 * x + 2], data[row + 3 * x + 1], data[row + 3 * x])
                     for x in range(width)])
    return width, height, rows


class Board3D:
    """The tiles of image set 1 in the game's data folder."""

    def __init__(self, data_folder):
        folder = os.path.join(data_folder, "Images1c")
        self.tiles = {(code, place): read_bmp(os.path.join(folder, "%s1_%d.bmp" % (prefix, place)))
                      for code, prefix in enumerate(PREFIXES) for place in range(1, 73)}

    def read(self, window, flipped=False):
        """The content code of each square as the 3D board shows it; a flipped view shows
        square 73 - s at the place of s."""
        width, _, pixels = screenshot(window)
        board = {}
        for place in range(1, 73):
            x0, y0 = tile_origin(place)
            best = None
            for code in range(5):
                w, h, rows = self.tiles[code, place]
                differs = 0
                for y in range(1, h - 1, SAMPLE_STEP):
                    i0 = 3 * ((y0 + y) * width + x0)
                    row = rows[y]
                    for x in range(1, w - 1, SAMPLE_STEP):
                        r, g, b = row[x]
                        i = i0 + 3 * x
                        differs += (abs(pixels[i] - r) + abs(pixels[i + 1] - g) +
                                    abs(pixels[i + 2] - b))
                if best is None or differs < best[0]:
                    best = (differs, code)
            board[73 - place if flipped else place] = best[1]
        return board


def click_point(square, flipped=False):
    """Where a press on the picture hits the square, in window pixels: inside its tile's
    60 x 40 target, above the band of the row below."""
    x, y = tile_origin(73 - square if flipped else square)
    return x + 30, y + 18
