#!/usr/bin/env python3
"""Prints to a queue whose server takes the whole job at once and answers it late: a relay
between the program and a cupsd of the test's own passes the job on at once and holds the
server's answer 8 s. While the answer is awaited the window goes on answering (F3 flips the
board); no box comes, and the server holds the one job. Then a second print, and "Quitter"
(Alt+X) while its answer is held: the program ends with status 0 and leaves no document behind.

Usage: print_to_a_late_server.py <program> <data folder>
(needs a display, xdotool, ImageMagick and cupsd)
"""
import os
import shutil
import sys
import tempfile
import time

import game_screen_analysis as A
from game_screen import Game, wait_for
from game_screen_print import Relay, job_numbers, press_ok, print_dialog, start_cupsd, use_server

HOLD = 8
BOXES = ("Erreur", "Impression")


def main():
    folder = tempfile.mkdtemp(prefix="tramdek_late_server_")
    cupsd, port = start_cupsd(os.path.join(folder, "server"))
    relay = Relay(port, HOLD)
    use_server(relay.port, os.path.join(folder, "client"))
    # Where the program writes the documents it sends.
    documents = os.path.join(folder, "documents")
    os.makedirs(documents)
    os.environ["TMPDIR"] = documents
    game = Game(sys.argv[1], sys.argv[2])
    try:
        board = A.two_humans_after(game, A.OPENING[:2])

        pressed = press_ok(game, print_dialog(game))
        A.focus(game)
        game.keys("F3")           # "Inverser damier", while the answer is held
        flipped = {s: board[73 - s] for s in range(1, 73)}
        wait_for(lambda: game.board() == flipped, 4, "the board flipped during the wait")
        while not relay.answered.wait(0.2):
            for title in BOXES:
                if A.window_named(game, title) is not None:
                    sys.exit('the box "%s" came %.1f s after OK'
                             % (title, time.monotonic() - pressed))
            if time.monotonic() - pressed > 2 * HOLD:
                sys.exit("the job's answer never went on to the program")
        time.sleep(1.5)
        for title in BOXES:
            if A.window_named(game, title) is not None:
                sys.exit('the box "%s" came once the answer did' % title)
        if job_numbers(port) != [1]:
            sys.exit("the server holds the jobs %s" % job_numbers(port))

        press_ok(game, print_dialog(game))
        wait_for(lambda: os.path.exists(os.path.join(folder, "server", "out", "2")), 10,
                 "the second job at the server")
        game.quit()               # while the answer to the second job is held
        left = [name for name in os.listdir(documents) if name.startswith("tramdek_print_")]
        if left:
            sys.exit("the program left %s behind" % left)
        print("a job answered %d s late printed once with no box; quitting during the next "
              "one left nothing behind" % HOLD)
    finally:
        game.close()
        cupsd.terminate()
        cupsd.wait()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
