"""What the end-to-end tests share: the game started in a copy of the data folder, its window
found, clicks and keys sent to it, and the 2D board read from the screen by the colours of the
2D tiles."""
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
START = {s: 3 if s <= 30 else 1 if s >= 43 else 0 for s in range(1, 73)}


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


def wait_for(condition, seconds, what):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return
        time.sleep(0.2)
    sys.exit("timed out waiting for " + what)


class Game:
    """The program running in its own copy of the data folder, without a last game."""

    def __init__(self, program, data):
        self.folder = tempfile.mkdtemp(prefix="tramdek_e2e_")
        self.work = os.path.join(self.folder, "data")
        shutil.copytree(data, self.work)
        if os.path.exists(self.path("last72.dam")):
            os.remove(self.path("last72.dam"))
        for name in ("ouvert_b.ouv", "ouvert_n.ouv"):
            if not any(f.lower() == name for f in os.listdir(self.work)):
                open(self.path(name), "w").close()
        self.tiles = {code: read_bmp_centre(os.path.join(self.work, "Images1c", name))
                      for name, code in TILES.items()}
        self.process = subprocess.Popen([os.path.abspath(program)], cwd=self.work)
        self.window = subprocess.run(
            ["xdotool", "search", "--sync", "--pid", str(self.process.pid), "--name",
             "Quorel 3D, le jeu"], check=True, capture_output=True, text=True).stdout.split()[0]
        time.sleep(1)

    def path(self, *names):
        return os.path.join(self.work, *names)

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)

    def click(self, x, y):
        """A click at client coordinates."""
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y + MENU),
                        "click", "1"], check=True)

    def menu(self, x, downs):
        """The item `downs` places down the menu whose title lies at x on the menu bar."""
        subprocess.run(["xdotool", "mousemove", "--window", self.window, str(x), "12",
                        "click", "1"], check=True)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key"] + ["Down"] * downs + ["Return"], check=True)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key"] + list(keys), check=True)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "50", text], check=True)

    def choose_in_dialog(self, name):
        """The file of that name in the folder the open or save dialog just shown starts in:
        its file name field holds that folder and its separator, the name typed after them."""
        time.sleep(1)
        self.keys("End")
        self.type(name)
        self.keys("Return")

    def choose_2d_board(self):
        self.click(32 + 392 + 68, 8 + 256 + 48)   # the middle of the intro's 2D button
        wait_for(lambda: self.board() == START, 20, "the start position")

    def click_square(self, s):
        r, c = square_cell(s)
        self.click(CELL * c + MARGIN + 20, CELL * r + MARGIN + 20)

    def board(self):
        """The content code of each square as the 2D board shows it."""
        width, _, pixels = screenshot(self.window)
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
            board[s] = min(self.tiles, key=lambda code: sum((mean[k] - self.tiles[code][k]) ** 2
                                                            for k in range(3)))
        return board

    def quit(self):
        """"Quitter" by its shortcut; the program must end with status 0."""
        self.click(900, 700)
        self.keys("alt+x")
        try:
            status = self.process.wait(20)
        except subprocess.TimeoutExpired:
            sys.exit("the program did not end after Quitter")
        if status != 0:
            sys.exit("exit status %d" % status)
