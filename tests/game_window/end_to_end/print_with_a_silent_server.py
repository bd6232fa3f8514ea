#!/usr/bin/env python3
"""Prints with a print server that accepts the connection and never answers: after Ctrl+P the
window goes on answering (F3 flips the board while the server is waited for), the print
dialog comes up, and the game printed to its proposed PDF file stands inside a margin of
10 mm on every side, under the names the window shows.

Usage: print_with_a_silent_server.py <program> <data folder>
(needs a display, xdotool, ImageMagick and poppler's tools)
"""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from game_screen import Game, START, wait_for

DPI = 100


def nearest_mark_mm(pgm):
    """Distance from the page's nearest edge to its nearest dark pixel, in millimetres."""
    fields = pgm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    pixels = fields[4][-width * height:]
    nearest = None
    for y in range(height):
        row = pixels[y * width:(y + 1) * width]
        for x, grey in enumerate(row):
            if grey < 128:
                d = min(x, y, width - 1 - x, height - 1 - y)
                nearest = d if nearest is None else min(nearest, d)
    return None if nearest is None else nearest * 25.4 / DPI


def main():
    silent = socket.socket()
    silent.bind(("127.0.0.1", 0))
    silent.listen(16)
    client = tempfile.mkdtemp(prefix="tramdek_print_client_")
    os.environ.update(CUPS_SERVER="127.0.0.1:%d" % silent.getsockname()[1], HOME=client,
                      CUPS_SERVERROOT=client)
    game = Game(sys.argv[1], sys.argv[2])
    try:
        game.choose_2d_board()
        game.click(900, 700)
        game.keys("ctrl+h")       # "Humain contre humain"
        board = dict(START)
        for depart, arrivee in ((43, 37), (30, 36)):
            game.click_square(depart)
            board = {**board, depart: 0, arrivee: board[depart]}
            wait_for(lambda: game.board() == board, 10, "%d-%d" % (depart, arrivee))

        game.click(900, 700)
        game.keys("ctrl+p")
        time.sleep(0.5)
        game.keys("F3")           # "Inverser damier", while the server is waited for
        flipped = {s: board[73 - s] for s in range(1, 73)}
        wait_for(lambda: game.board() == flipped, 4, "the board flipped during the wait")
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                str(game.process.pid),
                                "--name", "^Imprimer$"], capture_output=True, text=True,
                               timeout=20)
        if found.returncode != 0:
            sys.exit("no print dialog")
        dialog = found.stdout.split()[0]
        pdf = game.path("Partie.pdf")
        # "OK", for the proposed PDF file: no queue was listed. A click that comes before the
        # dialog takes input is lost; then the dialog is still there.
        for _ in range(5):
            time.sleep(1)
            subprocess.run(["xdotool", "mousemove", "--window", dialog, "170", "117", "click",
                            "1"], capture_output=True)
            time.sleep(1)
            if os.path.exists(pdf):
                break
        wait_for(lambda: os.path.exists(pdf), 10, "the printed file")
        time.sleep(0.5)

        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              check=True, text=True).stdout
        if "Inconnu-Quorel" not in text or "43-37" not in text:
            sys.exit("the printout reads:\n" + text)
        page = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", "1", "-l", "1", pdf],
                              capture_output=True, check=True).stdout
        margin = nearest_mark_mm(page)
        if margin is None or margin < 10:
            sys.exit("a mark %s mm from the edge of the sheet" % margin)
        game.quit()
        print("the window answered while the server was silent; printed %.1f mm in" % margin)
    finally:
        game.close()
        silent.close()
        shutil.rmtree(client, ignore_errors=True)


if __name__ == "__main__":
    main()
