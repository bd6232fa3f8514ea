#!/usr/bin/env python3
"""Starts the game in a copy of the data folder, chooses the 2D board on the intro screen,
plays a move by clicking, waits for the computer's reply as it shows on the screen, quits
through the menu and finds the game saved for the next start.

Usage: play_one_move.py <program> <data folder>   (needs a display, xdotool and ImageMagick)
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

MENU = 25          # height of the menu bar above the client area
CELL, MARGIN = 41, 9
# The board is read from the screen by the 2D tiles: empty, white man, black man.
TILES = {"1pva.bmp": 0, "1pba.BMP": 1, "1pna.bmp": 3}


def square_cell(s):
    r = (s - 1) // 6
    c = 2 * ((s - 1) % 6) + (1 if r % 2 == 0 else 0)
    return r, c


def read_bmp_centre(path):
    """Mean colour of the 9x9 centre of a 24-bit bottom-up bitmap."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (width * 3 + 3) & ~3
    total = [0, 0, 0]
    for y in range(height // 2 - 4, height // 2 + 5):
        row = offset + (height - 1 - y) * stride
        for x in range(width // 2 - 4, width // 2 + 5):
            b, g, r = data[row + 3 * x: row + 3 * x + 3]
            total = [total[0] + r, total[1] + g, total[2] + b]
    return [t / 81 for t in total]


def screenshot(window):
    """The window's pixels as (width, height, rgb bytes)."""
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"], check=True,
                         capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    return int(fields[1]), int(fields[2]), ppm[pos + 1:]


def board_on_screen(window, tiles):
    """The content code of each square as the 2D board shows it."""
    width, _, pixels = screenshot(window)
    board = {}
    for s in range(1, 73):
        r, c = square_cell(s)
        cx, cy = CELL * c + MARGIN + 20, CELL * r + MARGIN + 20 + MENU
        total = [0, 0, 0]
        for y in range(cy - 4, cy + 5):
            for x in range(cx - 4, cx + 5):
                i = 3 * (y * width + x)
                total = [total[k] + pixels[i + k] for k in range(3)]
        mean = [t / 81 for t in total]
        board[s] = min(tiles, key=lambda code: sum((mean[k] - tiles[code][k]) ** 2
                                                   for k in range(3)))
    return board


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y + MENU),
                    "click", "1"], check=True)


def wait_for(condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return
        time.sleep(0.2)
    sys.exit("timed out waiting for " + what)


def main():
    program, data = os.path.abspath(sys.argv[1]), sys.argv[2]
    folder = tempfile.mkdtemp(prefix="tramdek_e2e_")
    try:
        work = os.path.join(folder, "data")
        shutil.copytree(data, work)
        if os.path.exists(os.path.join(work, "last72.dam")):
            os.remove(os.path.join(work, "last72.dam"))
        for name in ("ouvert_b.ouv", "ouvert_n.ouv"):
            if not any(f.lower() == name for f in os.listdir(work)):
                open(os.path.join(work, name), "w").close()
        tiles = {code: read_bmp_centre(os.path.join(work, "Images1c", name))
                 for name, code in TILES.items()}

        game = subprocess.Popen([program], cwd=work)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "Quorel 3D, le jeu"],
                                check=True, capture_output=True, text=True).stdout.split()[0]
        time.sleep(1)
        click(window, 32 + 392 + 68, 8 + 256 + 48)   # the intro's 2D board button

        start = {s: 3 if s <= 30 else 1 if s >= 43 else 0 for s in range(1, 73)}
        wait_for(lambda: board_on_screen(window, tiles) == start, 20, "the start position")

        r, c = square_cell(43)
        click(window, CELL * c + MARGIN + 20, CELL * r + MARGIN + 20)   # 43-37, its only move
        after_white = {**start, 43: 0, 37: 1}
        # A book move can answer at once, so only White's half of the board is awaited here.
        wait_for(lambda: all(board_on_screen(window, tiles)[s] == after_white[s]
                             for s in range(37, 73)), 10, "White's move")

        # Black has no capture: one of its men on 1-30 steps to 31-36, the rest stays.
        def computer_replied():
            b = board_on_screen(window, tiles)
            left = [s for s in range(1, 31) if b[s] == 0]
            arrived = [s for s in range(31, 37) if b[s] == 3]
            same = all(b[s] == after_white[s] for s in range(37, 73))
            return len(left) == 1 and len(arrived) == 1 and same
        wait_for(computer_replied, 180, "the computer's reply")

        subprocess.run(["xdotool", "mousemove", "--window", window, "20", "12", "click", "1"],
                       check=True)
        time.sleep(0.5)
        # "Quitter" is the last of the File menu's twelve items.
        subprocess.run(["xdotool", "key"] + ["Down"] * 13 + ["Return"], check=True)
        try:
            status = game.wait(20)
        except subprocess.TimeoutExpired:
            game.kill()
            sys.exit("the program did not end after Quitter")
        saved = os.path.join(work, "last72.dam")
        if status != 0:
            sys.exit("exit status %d" % status)
        if not os.path.exists(saved) or os.path.getsize(saved) != 65285:
            sys.exit("last72.dam not written")
        print("played 43-37, the computer replied, last72.dam written")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
