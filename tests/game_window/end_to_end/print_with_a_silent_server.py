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
import getpass
import http.client
import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

import game_screen_analysis as A
from game_screen import Game, wait_for

DPI = 100
QUEUE = "bureau"
# One wait for the server is 5 s; the box must come before a second one could end.
ONE_WAIT = 8


def start_cupsd(folder):
    """A cupsd on a free port of the loopback with one queue, QUEUE, whose backend copies each
    job's document to out/<job number>; returns the process and the port."""
    with socket.socket() as free:
        free.bind(("127.0.0.1", 0))
        port = free.getsockname()[1]
    for d in ("conf", "spool", "cache", "state", "log", "tmp", "out", "bin/backend",
              "bin/filter", "bin/daemon"):
        os.makedirs(os.path.join(folder, d))
    os.chmod(os.path.join(folder, "tmp"), 0o777)
    os.symlink("/usr/lib/cups/daemon/cups-exec", os.path.join(folder, "bin/daemon/cups-exec"))
    backend = os.path.join(folder, "bin/backend/fichier")
    with open(backend, "w") as f:
        f.write('#!/bin/sh\n[ $# -eq 0 ] && exit 0\n'
                'if [ -n "$6" ]; then cat "$6"; else cat; fi > "${DEVICE_URI#fichier:}/$1"\n')
    os.chmod(backend, 0o700)
    conf = os.path.join(folder, "conf")
    with open(os.path.join(conf, "cupsd.conf"), "w") as f:
        f.write("Listen 127.0.0.1:%d\nLogLevel info\nWebInterface No\nBrowsing No\n"
                "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n"
                "</Location>\n<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                "    Allow all\n  </Limit>\n</Policy>\n" % port)
    with open(os.path.join(conf, "cups-files.conf"), "w") as f:
        for key, d in (("ServerRoot", "conf"), ("ServerBin", "bin"), ("RequestRoot", "spool"),
                       ("CacheDir", "cache"), ("StateDir", "state"), ("TempDir", "tmp")):
            f.write("%s %s\n" % (key, os.path.join(folder, d)))
        for key in ("ErrorLog", "AccessLog", "PageLog"):
            f.write("%s %s\n" % (key, os.path.join(folder, "log", key)))
        f.write("Sandboxing Relaxed\n")
    with open(os.path.join(conf, "printers.conf"), "w") as f:
        f.write("<Printer %s>\nDeviceURI fichier:%s\nState Idle\nAccepting Yes\nShared No\n"
                "</Printer>\n" % (QUEUE, os.path.join(folder, "out")))
    cupsd = subprocess.Popen(["/usr/sbin/cupsd", "-f", "-c", os.path.join(conf, "cupsd.conf"),
                              "-s", os.path.join(conf, "cups-files.conf")])
    wait_for(lambda: answers(port), 10, "cupsd")
    return cupsd, port


def answers(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


def job_numbers(port):
    """The numbers of every job the server holds or has held, asked with Get-Jobs."""
    def attribute(tag, name, value):
        return (struct.pack(">BH", tag, len(name)) + name + struct.pack(">H", len(value)) +
                value)
    request = (struct.pack(">BBHI", 2, 0, 0x000A, 1) + b"\x01" +
               attribute(0x47, b"attributes-charset", b"utf-8") +
               attribute(0x48, b"attributes-natural-language", b"en") +
               attribute(0x45, b"printer-uri", b"ipp://localhost/printers/" + QUEUE.encode()) +
               attribute(0x42, b"requesting-user-name", getpass.getuser().encode()) +
               attribute(0x44, b"which-jobs", b"all") +
               attribute(0x44, b"requested-attributes", b"job-id") + b"\x03")
    server = http.client.HTTPConnection("127.0.0.1", port, timeout=10)
    server.request("POST", "/printers/" + QUEUE, request, {"Content-Type": "application/ipp"})
    answer = server.getresponse().read()
    server.close()
    jobs, pos = [], 8
    while pos < len(answer):
        tag = answer[pos]
        pos += 1
        if tag == 0x03:
            break
        if tag < 0x10:
            continue
        size, = struct.unpack_from(">H", answer, pos)
        name = answer[pos + 2:pos + 2 + size]
        pos += 2 + size
        size, = struct.unpack_from(">H", answer, pos)
        value = answer[pos + 2:pos + 2 + size]
        pos += 2 + size
        if name == b"job-id":
            jobs.append(struct.unpack(">i", value)[0])
    return jobs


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


def print_dialog(game):
    """Ctrl+P, and the print dialog once it shows with the queue first."""
    A.focus(game)
    game.keys("ctrl+p")
    wait_for(lambda: A.window_named(game, "Imprimer") is not None, 20, "the print dialog")
    return A.window_named(game, "Imprimer")


def press_ok(game, dialog):
    """"OK" of the print dialog; returns when it was taken. A click that comes before the dialog
    takes input is lost; then the dialog is still there."""
    for _ in range(5):
        time.sleep(1)
        pressed = time.monotonic()
        subprocess.run(["xdotool", "mousemove", "--window", dialog, "170", "117", "click", "1"],
                       capture_output=True)
        time.sleep(0.3)
        if A.window_named(game, "Imprimer") is None:
            return pressed
    sys.exit("the print dialog did not take OK")


def main():
    folder = tempfile.mkdtemp(prefix="tramdek_print_server_")
    client = os.path.join(folder, "client")
    os.makedirs(client)
    cupsd, port = start_cupsd(os.path.join(folder, "server"))
    os.environ.update(CUPS_SERVER="127.0.0.1:%d" % port, HOME=client, CUPS_SERVERROOT=client)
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
