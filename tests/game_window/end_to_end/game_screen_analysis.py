"""What the journeys through analyses, resumed games, game files and lessons share beyond
game_screen: a short opening played by clicks, the analysis window's buttons, the menu titles
they open, a restart in the same folder, windows moved off the board, and the game file read or
written byte by byte."""
import os
import struct
import subprocess
import time

from game_screen import START, wait_for

# The x of menu titles on the main window's menu bar.
NIVEAU, PARAMETRAGE, ANALYSE = 314, 402, 492
# Five half-moves, each by a man that has that move alone, so a click on it plays it.
OPENING = ((43, 37), (30, 36), (44, 38), (29, 35), (45, 39))

RECORD, RECORDS = 128, 510
EMPTY, WHITE_MAN, BLACK_MAN = 0, 1, 3


def after(moves, board=START):
    """The board after the given half-moves."""
    for depart, arrivee in moves:
        board = {**board, depart: 0, arrivee: board[depart]}
    return board


def play(game, moves, board=START):
    """Clicks each half-move's man and waits until the board shows it; returns the board."""
    for depart, arrivee in moves:
        game.click_square(depart)
        board = after([(depart, arrivee)], board)
        wait_for(lambda: game.board() == board, 15, "%d-%d" % (depart, arrivee))
    return board


def two_humans_after(game, moves):
    """The 2D board chosen on the intro, "Humain contre humain", and the half-moves clicked;
    returns the board."""
    game.choose_2d_board()
    focus(game)
    game.keys("ctrl+h")
    return play(game, moves)


def focus(game):
    """A click beside the board, so that the main window takes the keys."""
    game.click(900, 700)


def choose_3d_board(game):
    """The "Classique" button of the intro: the last game is resumed."""
    game.click(32 + 16 + 68, 8 + 16 + 48)
    time.sleep(3)


def restart(game):
    """The program started again in the same folder (after "Quitter")."""
    game.process = subprocess.Popen([game.process.args[0]], cwd=game.work,
                                    env={**os.environ, "TRAMDEK_SCREEN_TEXT": game.screen_file},
                                    stderr=game.stderr)
    # The title is the last game's language's.
    game.window = subprocess.run(
        ["xdotool", "search", "--sync", "--pid", str(game.process.pid), "--name",
         "^Quorel 3D, "], check=True, capture_output=True, text=True).stdout.split()[0]
    time.sleep(1)


def window_named(game, title):
    """The program's window of that title while it shows, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.process.pid),
                            "--name", title], capture_output=True, text=True).stdout.split()
    for window in found:
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                              text=True).stdout.strip()
        if name == title:
            return window
    return None


def analysis_window(game):
    return window_named(game, "Analyse")


def move_off_the_board(window):
    """Below the main window, where it hides none of the board."""
    subprocess.run(["xdotool", "windowmove", window, "0", "600"], check=True)


def click_in(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                   check=True)


# The buttons of the analysis window, at its own coordinates.
SUIVANT, EDITER, FIN_ANALYSE = (14 + 65, 216 + 12), (158 + 65, 216 + 12), (446 + 65, 216 + 12)


def start_analysis(game):
    """"Débuter une analyse", then the analysis window shows."""
    focus(game)
    game.menu(ANALYSE, 1)
    wait_for(lambda: analysis_window(game) is not None, 10, "the analysis window")
    window = analysis_window(game)
    move_off_the_board(window)
    return window


def learn_no(game):
    """"Non" on the panel "Apprendre ?" that the end of an analysis shows."""
    game.click(320 + 88 + 32, 96 + 48 + 12)


def choose_level_1(game):
    """Level "1 : Débutant": searches of a fixed small depth."""
    focus(game)
    game.menu(NIVEAU, 2)
    time.sleep(0.5)


def toggle_libraries(game):
    """"Bibliothèques actives", the first item of "Paramétrage"."""
    focus(game)
    game.menu(PARAMETRAGE, 1)
    time.sleep(0.5)


def game_file(path):
    """What a game file holds: the current half-move, and per record the squares and the two
    names."""
    data = open(path, "rb").read()
    records = []
    for i in range(RECORDS):
        r = data[i * RECORD:(i + 1) * RECORD]
        records.append({"squares": r[1:73],
                        "white": r[84:104].split(b"\0")[0].decode("cp1252"),
                        "black": r[104:124].split(b"\0")[0].decode("cp1252")})
    current, = struct.unpack_from("<i", data, RECORDS * RECORD)
    return {"current": current, "records": records}


def write_position(path, pieces, side, white="Bob", black="Quorel", computer=None):
    """A game file of one position (record 0, no half-move), the side to move given, the
    computer playing `computer` (by default the other side); the settings records left empty,
    which means the default settings."""
    data = bytearray(RECORDS * RECORD + 5)
    for square, piece in pieces.items():
        data[square] = piece
    data[84:84 + len(white)] = white.encode("cp1252")
    data[104:104 + len(black)] = black.encode("cp1252")
    data[124] = (1 - side if computer is None else computer)   # 1: the computer plays Black
    data[RECORDS * RECORD + 4] = side
    with open(path, "wb") as f:
        f.write(data)


def position(record):
    """The board of a game file's record as the 2D board reads it (no kings in these games)."""
    return {s: record["squares"][s - 1] for s in range(1, 73)}


def lines(path):
    return open(path, "rb").read().decode("cp1252").split("\r\n")


def wait_for_file(path, seconds=10):
    wait_for(lambda: os.path.exists(path) and os.path.getsize(path) > 0, seconds, path)

