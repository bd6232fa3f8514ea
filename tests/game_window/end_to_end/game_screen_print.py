"""What the print journeys share: a print server of the test's own (a cupsd on a free port
of the loopback whose queue writes each job's document to a file), the jobs it holds, a relay
in front of it that holds its answer to a job, and the print dialog opened and confirmed."""
import getpass
import http.client
import os
import socket
import struct
import subprocess
import sys
import threading
import time

import game_screen_analysis as A
from game_screen import wait_for

QUEUE = "bureau"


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



def use_server(port, folder):
    """The program and the print library of this process speak to the server on that port,
    with a home folder of their own for the user's saved queue options."""
    os.makedirs(folder, exist_ok=True)
    os.environ.update(CUPS_SERVER="127.0.0.1:%d" % port, HOME=folder, CUPS_SERVERROOT=folder)


class Relay:
    """Stands between the program and the server on a port of its own: passes what the program
    sends at once, and holds the server's answer to a request that carries a document (a PDF)
    `hold` seconds. `answered` is set once a held answer has gone on."""

    def __init__(self, server_port, hold):
        self.server_port, self.hold = server_port, hold
        self.answered = threading.Event()
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            program, _ = self.listener.accept()
            server = socket.create_connection(("127.0.0.1", self.server_port))
            document = threading.Event()
            threading.Thread(target=self._requests, args=(program, server, document),
                             daemon=True).start()
            threading.Thread(target=self._answers, args=(server, program, document),
                             daemon=True).start()

    @staticmethod
    def _requests(program, server, document):
        tail = b""
        try:
            while data := program.recv(65536):
                if b"%PDF" in tail + data:
                    document.set()
                tail = data[-3:]
                server.sendall(data)
            server.shutdown(socket.SHUT_WR)
        except OSError:
            pass

    def _answers(self, server, program, document):
        held = False
        try:
            while data := server.recv(65536):
                if document.is_set() and not held:
                    held = True
                    time.sleep(self.hold)
                program.sendall(data)
                if held:
                    self.answered.set()
            program.shutdown(socket.SHUT_WR)
        except OSError:
            pass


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

