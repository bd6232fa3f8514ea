#!/usr/bin/env python3
"""Prints to a queue of a print server of the test's own, a cupsd whose queue writes each job's
document to a file. The game printed with Ctrl+P and OK stands inside a margin of 10 mm on every
side, under the names the window shows. Then the server stops answering between the print
dialog and OK: the window goes on answering (F3 flips the board while the server is waited
for), the error box comes once, within one wait of the server, and once the server runs again
it holds no job but the first.

Usage: print_with_a_silent_server.py <program> <data folder>
(needs a display, xdotool, ImageMagick, poppler's tools and cupsd)
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import game_screen_analysis as A
from game_screen import Game, wait_for
from game_screen_print import job_numbers, press_ok, print_dialog, start_cupsd, use_server

DPI = 100
# One wait for the server is 5 s; the box must come before a second one could end.
ONE_WAIT = 8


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
    folder = tempfile.mkdtemp(prefix="tramdek_print_server_")
    cupsd, port = start_cupsd(os.path.join(folder, "server"))
    use_server(port, os.path.join(folder, "client"))
    game = Game(sys.argv[1], sys.argv[2])
    try:
        board = A.two_humans_after(game, A.OPENING[:2])

        press_ok(game, print_dialog(game))
        document = os.path.join(folder, "server", "out", "1")
        wait_for(lambda: os.path.exists(document), 10, "the printed job")
        time.sleep(0.5)
        text = subprocess.run(["pdftotext", "-layout", document, "-"], capture_output=True,
                              check=True, text=True).stdout
        if "Inconnu-Quorel" not in text or "43-37" not in text:
            sys.exit("the printout reads:\n" + text)
        page = subprocess.run(["pdftoppm", "-gray", "-r", str(DPI), "-f", "1", "-l", "1",
                               document], capture_output=True, check=True).stdout
        margin = nearest_mark_mm(page)
        if margin is None or margin < 10:
            sys.exit("a mark %s mm from the edge of the sheet" % margin)

        dialog = print_dialog(game)
        cupsd.send_signal(signal.SIGSTOP)
        pressed = press_ok(game, dialog)
        A.focus(game)
        game.keys("F3")           # "Inverser damier", while the server is waited for
        flipped = {s: board[73 - s] for s in range(1, 73)}
        wait_for(lambda: game.board() == flipped, 4, "the board flipped during the wait")
        wait_for(lambda: A.window_named(game, "Erreur") is not None, 20, "the error box")
        waited = time.monotonic() - pressed
        if waited > ONE_WAIT:
            sys.exit("the error box came %.1f s after OK" % waited)
        game.keys("Return")
        cupsd.send_signal(signal.SIGCONT)
        time.sleep(1)             # what the server was sent while stopped, it reads now
        if job_numbers(port) != [1]:
            sys.exit("the server holds the jobs %s" % job_numbers(port))
        game.quit()
        print("printed %.1f mm in; a stopped server was given up on after %.1f s, with no job "
              "left" % (margin, waited))
    finally:
        game.close()
        cupsd.send_signal(signal.SIGCONT)
        cupsd.terminate()
        cupsd.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
