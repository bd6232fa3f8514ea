#!/usr/bin/env python3
"""A random player: from a seed, walks through the game's window choosing each step at random
among the commands a player has, each only where the window offers it (a legal move by clicks
on the 2D or the 3D board, the move-list arrows and F1, a double click on a list line, a new
game or its dialog cancelled, position setup entered and left with or without a change, an
analysis begun and ended, F3, F4, a language, a level, a game saved and opened, a text file
written and read, "Quitter" and a restart on a 3D board, two humans, the computer against
itself, a learning session), and after each step checks what must always hold:
1. the move list, the board and the saved game hold the half-moves played, each once, in order,
   each under its own colour, and the board is the position they lead to;
2. against the computer, its colour to move gets its move within its level's time and a margin,
   and with the player's colour to move nothing moves by itself;
3. only the clock of the side to move runs, and no clock jumps;
4. nothing is played while a dialog or position setup is open;
5. a game file or text file written reads back as the same game;
6. the program never dies, answers within a few seconds and writes nothing to its error output.
The legal moves are those of game_screen_rules, the test's own rules, checked first against the
README's perft counts.

A failure prints the seed and the steps so far as a list that --replay plays again, in which
steps can be deleted to shrink it.

Usage: random_player.py <program> <data folder> [--seed N] [--seconds S] [--steps N]
                        [--replay FILE] [--verbose]
(needs a display, xdotool and ImageMagick)
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import game_screen_3d as D
import game_screen_analysis as A
import game_screen_menus as M
import game_screen_record as G
import game_screen_rules as R
from game_screen import CELL, MARGIN, MENU, Game, Screen, square_cell

DEFAULT_SEED = 1
DEFAULT_SECONDS = 50
ANSWER = 5.0              # the screen text must come within this (one second, and room for load)
QUIET = 1.2               # how long the player's turn is watched for a move nobody made
MARGIN = 20.0             # added to the computer's time for a move, for a loaded machine
SESSION_STEPS = 4         # steps after which a learning session is stopped
GRACE = 3                 # moves the computer may still make once its play is stopped
LEVELS = {0: "Dbutant1", 1: "Niveau01", 2: "Niveau02"}   # the fast levels: depths 6, 3, 6
LANGUAGES = ["Franais1", "English1", "Nederlands1", "Portugues1", "Espanol1", "Italiano1"]
NAMES = ["Ana", "Bruno", "Carla", "Dirk", "Elif"]
COMPUTER = "Quorel"
FOCUS = (900, 700)        # a point of the main window beside the board and its panels
LIST_TAB = (530, 108)     # the move list's tab, in client pixels, whatever its caption
MOVE_LIST_TOP, MOVE_LIST_ROW = 3, 18   # the move list's first row and the rows' height
MOVE_LIST_ROWS = 14       # rows shown whole, so that a line is clicked where it shows
SETUP_PIECES = {"SpeedButton10": R.WHITE_MAN, "SpeedButton11": R.WHITE_KING,
                "SpeedButton12": R.BLACK_MAN, "SpeedButton13": R.BLACK_KING,
                "SpeedButton14": R.EMPTY}
TURN_COMPUTER = ["Ordinateur joue", "Computer's turn", "Computer aan zet", "Computador joga",
                 "Ordenador juegue", "Tocca al calcolatore"]
COMPUTER_WHITE = ["Ordinateur blanc", "Computer white", "Computer wit", "Computador brancas",
                  "Ordenador blancas", "Calcolatore blanco"]
RESULT_OK = "BitBtn13"
# Panels that may lie over the board.
OVERLAYS = ("fin_de_parties", "Nouvelle_partie", "Learn", "Zut", "Match_nul", "Panel8", "Panel9")
PAGES = ["Entrainement", "Match", "Humain"]   # the new-game dialog's pages, in their order
NAVIGATION_KEYS = {"F1": "back", "F2": "forward", "ctrl+F1": "start", "ctrl+F2": "end"}
ARROWS = {"SpeedButton1": "back", "SpeedButton2": "forward", "SpeedButton4": "start",
          "SpeedButton5": "end"}


class Failure(Exception):
    pass


def xdo(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


class Walk:
    def __init__(self, program, data, seed):
        self.rng = random.Random(seed)
        self.folder = tempfile.mkdtemp(prefix="random_player_")
        self.errors = os.path.join(self.folder, "stderr.txt")
        self.error_file = open(self.errors, "w")
        # The computer's random choices follow the seed too, so that a walk repeats.
        os.environ["TRAMDEK_RANDOM_SEED"] = str(seed)
        self.game = Game(program, data, stderr=self.error_file)
        self.tiles_3d = D.Board3D(self.game.work)
        self.steps = []
        self.saves, self.texts = {}, {}
        self.slowest = 0.0
        # What the window must hold.
        self.rec = G.Record()
        self.rec_on = [1]           # the computer's colour kept with each record (1: Black)
        self.on = 1                 # the computer's colour now
        self.mode = "training"      # training, match, humans, selfplay, session
        self.computer_turn = False  # the computer is to move next
        self.turn_since = time.monotonic()
        self.level = 5
        self.names = ("Inconnu", COMPUTER)
        self.view = "2d"
        self.setup = None           # position setup: the board edited, the panels' states
        self.analysis = False
        self.session_steps = 0
        self.grace = 0              # computer moves still allowed after its play was stopped
        self.clock_mark = None      # (time, White's seconds, Black's seconds) last seen
        self.clocks_reset = True    # the last step may set the clocks anew
        self.over_announced = False
        self.forced = False         # leaving setup made the computer move, whatever the mode
        self.ambiguous = False      # the last half-move taken has another of its notation
        self.catch_up = set()       # the sides whose clock may still jump once to its total
        self.navigated_in_play = False  # an arrow was clicked while the computer played itself

    # ---- what the window shows -------------------------------------------------------------
    def look(self):
        """The screen text, which must come within ANSWER seconds; the process must live and
        write nothing to its error output."""
        game = self.game
        if os.path.exists(game.screen_file):
            os.remove(game.screen_file)
        asked = time.monotonic()
        if game.process.poll() is not None:
            raise Failure("the program ended (status %s)" % game.process.returncode)
        game.process.send_signal(signal.SIGUSR1)
        while not os.path.exists(game.screen_file):
            if game.process.poll() is not None:
                raise Failure("the program died (status %s)" % game.process.returncode)
            if time.monotonic() - asked > ANSWER:
                raise Failure("the program did not answer within %.0f s" % ANSWER)
            time.sleep(0.02)
        self.slowest = max(self.slowest, time.monotonic() - asked)
        self.check_error_output()
        return Screen(open(game.screen_file, encoding="utf-8").read()), time.monotonic()

    def check_error_output(self):
        self.error_file.flush()
        if os.path.getsize(self.errors):
            raise Failure("the program wrote to its error output: %r" %
                          open(self.errors, errors="replace").read()[:500])

    def board(self, screen):
        flipped = self.flipped(screen)
        if self.view == "3d":
            return self.tiles_3d.read(self.game.window, flipped)
        self.game.flipped = flipped
        return self.game.board()

    @staticmethod
    def flipped(screen):
        """A flipped view puts Black's clock panel at the bottom."""
        return screen.places["Panel6"][1] > screen.places["Panel7"][1]

    def windows(self):
        """The titles of the program's shown windows other than the main window."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.game.process.pid), "--name", "."],
                               capture_output=True, text=True).stdout.split()
        titles = {}
        for w in found:
            if w == self.game.window:
                continue
            name = subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                                  text=True).stdout.strip()
            if name:
                titles[w] = name
        return titles

    def dialog(self, seconds=10):
        """The window of a dialog just asked for."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            shown = {w: t for w, t in self.windows().items() if t != "Analyse"}
            if shown:
                return next(iter(shown))
            time.sleep(0.2)
        raise Failure("no dialog came")

    def no_dialog(self, seconds=10):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not {w: t for w, t in self.windows().items() if t != "Analyse"}:
                return
            time.sleep(0.2)
        raise Failure("a dialog stays open: %s" % list(self.windows().values()))

    # ---- input ----------------------------------------------------------------------------
    def keys(self, *keys):
        xdo("windowfocus", "--sync", self.game.window)
        xdo("key", "--delay", 80, *keys)

    def choose(self, screen, item):
        if not M.choose(self.game, screen, item):
            raise Failure("%s is not offered" % item)

    def click_square(self, screen, square):
        flipped = self.flipped(screen)
        if self.view == "3d":
            x, y = D.click_point(square, flipped)
            xdo("mousemove", "--window", self.game.window, x, y, "click", 1)
        else:
            self.game.flipped = flipped
            self.game.click_square(square)

    def type_into(self, control, text):
        self.game.click_control(control)
        xdo("key", "ctrl+a", "BackSpace")
        xdo("type", "--delay", 50, text)

    def name_in_dialog(self, name):
        """Types the name after the folder the file dialog's name field holds, then Return."""
        self.dialog()
        time.sleep(0.5)
        xdo("key", "End")
        xdo("type", "--delay", 40, name)
        xdo("key", "Return")
        self.no_dialog()

    # ---- the model ------------------------------------------------------------------------
    def play(self, move):
        self.rec.play(move)
        self.rec_on = self.rec_on[:self.rec.current] + [self.on]

    def clocks_set_anew(self, catch_up=False):
        """The step shows the clocks of a record or of a new game; with catch_up, each clock
        may jump once to its total (see clock_goes_on)."""
        self.clocks_reset = True
        self.catch_up = {R.WHITE, R.BLACK} if catch_up else set()

    def restore(self, h):
        self.rec.current = h
        self.on = self.rec_on[h]

    def new_record(self, record):
        self.rec = record
        self.rec_on = [self.on] * (len(record.moves) + 1)

    def computer_side(self):
        return R.BLACK if self.on == 1 else R.WHITE

    def against_computer(self):
        return self.mode in ("training", "match")

    def computer_plays(self):
        return self.mode in ("selfplay", "session")

    def hand_over(self):
        """The computer is to move next."""
        self.computer_turn = True
        self.turn_since = time.monotonic()

    def allowance(self):
        """The time the computer may take for a move: its search at the fast levels, the
        budget a learning session gives it, the display of a capture, and a margin."""
        search = 60.0 if self.mode == "session" or self.level not in LEVELS else 10.0
        return search + 8.0 + MARGIN

    # ---- consuming the computer's moves --------------------------------------------------
    def consume(self, screen, may_move):
        """Takes the half-moves that appeared on the move list since the record; each must be
        legal for its side and allowed now. Returns how many."""
        if not screen.shown("Liste"):
            return 0
        halves = G.shown_half_moves(screen.moves())
        if halves is None:
            raise Failure("the move list reads %s" % screen.moves())
        notes = [n for n, _ in halves]
        expected = self.rec.notations()
        if notes == expected:
            return 0
        k = self.rec.current
        if self.navigated_in_play:
            # The computer went on from wherever the arrow put the game: the record ends where
            # the list leaves it.
            k = 0
            while k < min(len(notes), len(expected)) and notes[k] == expected[k]:
                k += 1
            if 0 < k == len(notes) < len(expected):
                # A shorter list is one rebuilt by a half-move played after the arrow: the
                # last one listed, the same as the record's.
                k -= 1
            self.restore(k)
            if notes == expected[:k]:
                return 0
        if notes[:k] != expected[:k] or len(notes) <= k:
            raise Failure("the move list reads %s, the game is %s (half-move %d shown)"
                          % (screen.moves(), expected, k))
        for note in notes[k:]:
            found = G.moves_with_notation(self.rec.position(), self.rec.to_move(), note)
            if not found:
                raise Failure("%s is no legal half-move of %s at half-move %d" %
                              (note, "White" if self.rec.to_move() == R.WHITE else "Black",
                               self.rec.current))
            if not may_move():
                raise Failure("%s was played by itself, with %s" % (note, self.state()))
            self.on = 1 if self.rec.to_move() == R.BLACK else 0
            self.play(found[0])
            self.ambiguous = len(found) > 1
            self.turn_since = time.monotonic()
            if not self.computer_plays():
                self.computer_turn = False
        return len(notes) - k

    def replayed(self, screen):
        """Whether the computer, to move inside the record, played the half-move the record
        holds there: the move list stays as it was, the board shows the next position."""
        h = self.rec.current
        if h >= len(self.rec.moves) or not screen.shown("Liste"):
            return False
        shown = self.board(screen)
        hidden = self.hidden_squares(screen)
        if any(shown[sq] != v for sq, v in self.rec.position(h + 1).items() if sq not in hidden):
            return False
        self.on = 1 if self.rec.to_move() == R.BLACK else 0
        self.play(self.rec.moves[h])
        self.turn_since = time.monotonic()
        self.computer_turn = False
        return True

    def state(self):
        return "%s, half-move %d of %d, %s to move%s%s%s" % (
            self.mode, self.rec.current, len(self.rec.moves),
            "White" if self.rec.to_move() == R.WHITE else "Black",
            ", the computer's turn" if self.computer_turn else "",
            ", setup open" if self.setup else "", ", analysis" if self.analysis else "")

    def computer_may_move(self):
        if self.setup is not None:
            return False
        if self.computer_plays() or self.computer_turn:
            return True
        if self.grace > 0:
            self.grace -= 1
            return True
        return False

    def computer_expected(self):
        return (self.computer_turn and self.setup is None and not self.analysis and
                (self.mode != "humans" or self.forced) and bool(self.rec.legal()))

    # ---- after each step: what must hold -------------------------------------------------
    def settle(self):
        """Waits for what the step leads to, then checks what must always hold."""
        self.ambiguous = False
        while True:
            screen, seen = self.look()
            if screen.shown("fin_de_parties") and self.mode == "match":
                # A rated match books one result; the game goes on unrated.
                self.mode = "training"
            if not screen.shown("Liste") and self.setup is None:
                # The move list's page, where a player reads the game.
                self.game.click(*LIST_TAB)
                continue
            self.consume(screen, self.computer_may_move)
            if self.computer_turn and not self.rec.legal() and not self.computer_plays():
                # The computer is to move and has no move: the game ends.
                self.computer_turn = False
            if self.computer_expected() and not self.computer_plays():
                if self.replayed(screen):
                    continue
                if time.monotonic() - self.turn_since > self.allowance():
                    raise Failure("the computer did not move within %.0f s (%s)" %
                                  (self.allowance(), self.state()))
                time.sleep(0.25)
                continue
            if self.grace > 0 and not screen.enabled("Nouveau2"):
                # Its play stopped, the computer still ends the move it is searching (the
                # file menu's commands are off meanwhile).
                if time.monotonic() - self.turn_since > self.allowance():
                    raise Failure("the computer, stopped, goes on thinking (%s)" % self.state())
                time.sleep(0.25)
                continue
            break
        if self.computer_plays():
            return self.watch_play(screen)
        self.forced = False
        time.sleep(QUIET)
        later, seen_later = self.look()
        moved = self.consume(later, self.computer_may_move)
        if self.computer_expected():
            return self.settle()
        self.check_board(later)
        self.check_list(later)
        self.check_names(later)
        self.check_clocks(screen, seen, later, seen_later, in_turn=not moved)
        self.check_game_end(later)
        self.check_windows()
        self.grace = 0
        return later

    def check_windows(self):
        """No box or window is left open but the analysis window."""
        shown = [t for t in self.windows().values() if t != "Analyse"]
        if shown:
            raise Failure("a window %s shows (%s)" % (shown, self.state()))

    def watch_play(self, screen):
        """The computer plays both sides: its moves are taken for a while; it must not stand
        still while it has a move."""
        watch_end = time.monotonic() + 2.0
        while time.monotonic() < watch_end:
            time.sleep(0.4)
            screen, _ = self.look()
            self.consume(screen, self.computer_may_move)
            self.check_list(screen)
            if not self.rec.legal() and self.mode == "selfplay":
                # The end of the game ends the computer's play against itself.
                self.computer_turn = False
                self.mode = "training"
                self.over_announced = False
                return self.settle()
            if (self.rec.legal() and self.setup is None and
                    time.monotonic() - self.turn_since > self.allowance()):
                raise Failure("the computer, playing both sides, stands still for %.0f s (%s)"
                              % (self.allowance(), self.state()))
        self.check_names(screen)
        self.clock_mark = None
        self.navigated_in_play = False
        return screen

    def check_list(self, screen):
        if not screen.shown("Liste"):
            return
        shown = screen.moves()
        expected = self.rec.list_lines()
        if shown != expected:
            raise Failure("the move list reads %s, the game is %s" % (shown, expected))

    def check_board(self, screen):
        if self.analysis:
            return      # the walk shows the positions it analyses
        hidden = self.hidden_squares(screen)
        shown = {sq: v for sq, v in self.board(screen).items() if sq not in hidden}
        expected = {sq: v for sq, v in self.rec.position().items() if sq not in hidden}
        if shown == expected:
            return
        if self.ambiguous:
            last = self.rec.moves[-1]
            before = self.rec.position(self.rec.current - 1)
            for m in G.moves_with_notation(before, self.rec.side_at(self.rec.current - 1),
                                           last.notation()):
                if all(R.play(before, m)[sq] == v for sq, v in shown.items()):
                    self.rec.current -= 1
                    self.play(m)
                    return
        wrong = {s: (shown[s], expected[s]) for s in shown if shown[s] != expected[s]}
        raise Failure("the board differs from the position of half-move %d at squares "
                      "(shown, expected) %s" % (self.rec.current, wrong))

    def hidden_squares(self, screen):
        """The squares that a panel shown over the board hides."""
        flipped = self.flipped(screen)
        panels = [screen.places[p] for p in OVERLAYS if screen.shown(p)]
        hidden = set()
        for sq in range(1, 73):
            if self.view == "3d":
                place = 73 - sq if flipped else sq
                x, y = D.tile_origin(place)
                w, h = self.tiles_3d.tiles[R.EMPTY, place][:2]
            else:
                r, c = square_cell(sq, flipped)
                x, y, w, h = CELL * c + MARGIN, CELL * r + MARGIN + MENU, CELL, CELL
            if any(x < px + pw and px < x + w and y < py + ph and py < y + h
                   for px, py, pw, ph in panels):
                hidden.add(sq)
        return hidden

    def covered(self, screen, control):
        """Whether a panel shown over the board's side lies over the control."""
        x, y, w, h = screen.places[control]
        return any(x < px + pw and px < x + w and y < py + ph and py < y + h
                   for px, py, pw, ph in (screen.places[p] for p in OVERLAYS if screen.shown(p)))

    def check_names(self, screen):
        shown = (screen.text("Nom_blanc"), screen.text("Nom_noir"))
        if shown != self.names:
            raise Failure("the names read %s, the game's are %s" % (shown, self.names))

    def check_clocks(self, first, t1, second, t2, in_turn):
        """Between two looks in one turn only the clock of the side to move runs; across a step
        that does not set the clocks anew, no clock goes back or jumps ahead."""
        if self.analysis:
            # The analysis sets both clocks to zero at each position it walks and shows there
            # the time of its search: no player's turn is counted.
            self.clock_mark = None
            return
        a = (first.seconds(False), first.seconds(True))
        b = (second.seconds(False), second.seconds(True))
        if self.clock_mark and not self.clocks_reset:
            t0, w0, b0 = self.clock_mark
            for side, before, now in ((R.WHITE, w0, a[0]), (R.BLACK, b0, a[1])):
                if not self.clock_goes_on(side, before, now, t1 - t0):
                    raise Failure("%s's clock went from %d s to %d s in %.1f s (%s)" %
                                  ("White" if side == R.WHITE else "Black", before, now,
                                   t1 - t0, self.state()))
        if in_turn:
            mover = self.rec.to_move()
            other = 1 - mover
            if a[other] != b[other]:
                raise Failure("%s's clock ran (%d s to %d s) with %s" %
                              ("White" if other == R.WHITE else "Black", a[other], b[other],
                               self.state()))
            if not self.clock_goes_on(mover, a[mover], b[mover], t2 - t1):
                raise Failure("the clock of the side to move went from %d s to %d s in %.1f s"
                              % (a[mover], b[mover], t2 - t1))
        self.clock_mark = (t2, b[0], b[1])
        self.clocks_reset = False

    def clock_goes_on(self, side, before, now, seconds):
        """Whether a clock went from before to now in that many seconds without going back or
        jumping ahead. A double click on a list line keeps the turn's stamps, so the seconds of
        the turn begun before come back at the next tick; the start of the game shows 0:00 on
        both clocks and keeps the totals of record 0, which each clock shows at its next
        change: those clocks may jump once."""
        if now < before:
            return False
        if now > before:
            if now > before + seconds + 2 and side not in self.catch_up:
                return False
            self.catch_up.discard(side)
        return True

    def check_game_end(self, screen):
        """A game whose side to move has no move is announced once it ends."""
        if self.rec.legal() or self.mode == "session" or self.setup or self.analysis:
            return
        if self.over_announced:
            return
        if not screen.shown("fin_de_parties"):
            raise Failure("the game is over (%s) and no end is announced" % self.state())
        self.over_announced = True
        # A rated match books one result; the game goes on unrated, computer-against-computer
        # play stops.
        if self.mode in ("match", "selfplay"):
            self.mode = "training"

    # ---- the steps ------------------------------------------------------------------------
    def offered(self, screen):
        """The steps the window offers now, with their weights."""
        s = screen
        usable = lambda item: M.usable(s, item)
        steps = []
        if s.shown("fin_de_parties"):
            steps.append(("result_ok", 6))
        if s.shown("Match_nul"):
            steps.append(("draw_answer", 6))
        if self.analysis:
            return steps + [("analysis_next", 2), ("analysis_end", 3), ("wait", 1),
                            ("language", 0.3)]
        if self.setup is not None:
            steps += [("setup_place", 4), ("setup_leave", 3), ("language", 0.3), ("flip", 0.3)]
            # The panel of the computer's weak move at level 0 may lie over these two.
            steps += [(name, 1) for name, panel in (("setup_turn", "Couleurjoue"),
                                                     ("setup_colour", "Couleurordi"))
                      if not self.covered(s, panel)]
            return steps
        board_free = not s.shown("fin_de_parties")
        legal = self.rec.legal()
        if self.computer_plays():
            steps += [("wait", 3), ("language", 0.4), ("flip", 0.4), ("level", 0.3)]
            if self.mode == "selfplay" and usable("Ordinateurcontreordinateur1"):
                steps.append(("selfplay", 1.5))
            if self.mode == "session":
                steps.append(("session_stop", 1 + 2 * (self.session_steps >= SESSION_STEPS)))
            if self.view == "2d" and s.shown("SpeedButton1") and s.moves():
                steps.append(("arrow", 0.5))
            if self.mode == "session":
                steps.append(("new_game", 0.5))
            if self.mode == "selfplay":
                steps.append(("quit_restart", 0.3))
            return steps
        if self.clickable(s) and board_free and not self.computer_turn:
            steps.append(("move", 12))
        if usable("Reprendrecoups1"):
            steps.append(("navigate", 2))
        if self.view == "2d" and s.shown("SpeedButton1") and self.mode != "match":
            steps.append(("arrow", 1.5))
            if 0 < len(s.moves()) <= MOVE_LIST_ROWS and board_free:
                steps.append(("list_line", 1.5))
        if usable("Nouveau2"):
            steps.append(("new_game", 1.5))
        if usable("Installeruneposition1"):
            steps.append(("setup_enter", 1.2))
        if (usable("Dbuteruneanalyse1") and self.rec.current > 0 and self.view == "2d" and
                self.mode in ("training", "humans")):
            steps.append(("analysis_start", 0.8))
        steps += [("flip", 0.6), ("language", 0.6), ("view", 0.6)]
        if usable("Inverserlesjoueurs1") and self.mode == "training" and legal:
            steps.append(("swap", 1.5))
        if usable("Niveau01"):
            steps.append(("level", 0.6))
        if usable("Sauver1"):
            steps.append(("save", 1))
        if usable("Ouvrir1") and self.saves:
            steps.append(("open", 1))
        if usable("Crerunfichiertexte1") and self.exportable():
            steps.append(("export", 1))
        if usable("Ouvrirunfichiertexte1") and self.texts:
            steps.append(("import", 1))
        if usable("Quitter1"):
            steps.append(("quit_restart", 0.5))
        if usable("Humaincontrehumain1") and self.mode in ("training", "humans"):
            steps.append(("humans", 0.6))
        if usable("Ordinateurcontreordinateur1") and self.mode in ("training", "humans"):
            steps.append(("selfplay", 0.5))
        pieces = sum(1 for v in self.rec.position().values() if v)
        # A session game that ends is analysed at length and starts the next: only positions
        # far from their end begin one.
        if usable("Lancerunesession1") and self.mode == "training" and pieces >= 20:
            steps.append(("session_start", 0.2))
        resign = "Abandon" if self.view == "3d" else "Abandon1"
        if self.mode == "match" and s.shown(resign) and not self.covered(s, resign):
            steps.append(("resign", 0.4))
        steps.append(("wait", 0.3))
        return steps

    def clickable(self, screen):
        """The legal moves whose squares can all be clicked: none under a panel, and no king's
        capture that comes back over its own square (a click on the piece's own square puts it
        back)."""
        hidden = self.hidden_squares(screen)
        return sorted((m for m in self.rec.legal()
                       if m.start not in m.landings and
                       not hidden & ({m.start} | set(m.landings))),
                      key=lambda m: (m.notation(), m.landings))

    def exportable(self):
        """The text format holds no position: only games from the start position."""
        return self.rec.root == R.START

    def pick(self, screen):
        offered = self.offered(screen)
        total = sum(w for _, w in offered)
        x = self.rng.uniform(0, total)
        for name, weight in offered:
            x -= weight
            if x <= 0:
                return name
        return offered[-1][0]

    def choose_params(self, name, screen):
        """The step's parameters, chosen at random."""
        rng = self.rng
        if name == "move":
            m = rng.choice(self.clickable(screen))
            return {"move": m.notation(), "via": list(m.landings)}
        if name == "navigate":
            return {"key": rng.choice(["F1", "F1", "F2", "ctrl+F1", "ctrl+F2"])}
        if name == "arrow":
            return {"button": rng.choice(["SpeedButton1", "SpeedButton1", "SpeedButton2",
                                          "SpeedButton4", "SpeedButton5"])}
        if name == "list_line":
            return {"line": rng.randrange(len(screen.moves()))}
        if name == "new_game":
            page = rng.choice(["Entrainement", "Entrainement", "Match", "Humain"])
            p = {"page": page, "ok": rng.random() < 0.7, "colour": rng.choice(["Blanc", "Noir"])}
            if page == "Entrainement":
                p["name"] = COMPUTER if rng.random() < 0.15 else rng.choice(NAMES)
            if page == "Humain":
                p["names"] = rng.sample(NAMES, 2)
            return p
        if name == "setup_place":
            button = rng.choice(list(SETUP_PIECES))
            free = sorted(set(range(1, 73)) - self.hidden_squares(screen))
            count = min(len(free), rng.randint(1, 3))
            return {"button": button, "squares": rng.sample(free, count)}
        if name == "setup_leave":
            return {"by": rng.choice(["ctrl+i", "tab"])}
        if name == "flip":
            return {}
        if name == "language":
            current = [l for l in LANGUAGES if screen.checked(l)]
            return {"item": rng.choice([l for l in LANGUAGES if l not in current])}
        if name == "level":
            return {"level": rng.choice(sorted(LEVELS))}
        if name == "view":
            return {"view": "3d" if self.view == "2d" else "2d"}
        if name in ("save", "export"):
            return {"file": "w%d.%s" % (len(self.steps), "dam" if name == "save" else "txt")}
        if name == "open":
            return {"file": rng.choice(sorted(self.saves))}
        if name == "import":
            return {"file": rng.choice(sorted(self.texts))}
        if name == "wait":
            return {"seconds": round(rng.uniform(1, 4), 1)}
        if name == "draw_answer":
            return {"accept": rng.random() < 0.5}
        if name == "analysis_end":
            return {"by": rng.choice(["button", "menu"])}
        return {}

    def step(self, params):
        """Carries out one step given by its parameters, then waits for what it leads to."""
        name = params["do"]
        getattr(self, "do_" + name)(params)
        return self.settle()

    # -- moves and the computer --
    def do_move(self, p):
        found = [m for m in self.rec.legal()
                 if m.notation() == p["move"] and list(m.landings) == p["via"]]
        if not found:
            raise Failure("replay: %s is not legal here" % p["move"])
        m = found[0]
        screen, _ = self.look()
        listed = screen.moves()
        for square in [m.start] + list(m.landings):
            self.click_square(screen, square)
            time.sleep(0.35)
            if self.entered(m, listed):
                break
        else:
            end = time.monotonic() + 10
            while not self.entered(m, listed):
                if time.monotonic() > end:
                    raise Failure("the window did not take %s (%s, entered by the clicks %s)"
                                  % (m, self.state(), [m.start] + list(m.landings)))
                time.sleep(0.3)
        self.play(m)
        if self.against_computer():
            self.hand_over()
        self.over_announced = False
        # A capture shown jump by jump is listed once it has been shown.
        played = self.rec.notations()
        self.wait_screen(lambda s: [n for n, _ in G.shown_half_moves(s.moves()) or []][
            :len(played)] == played, "%s on the move list" % m.notation(),
            seconds=10 + len(m.taken))

    def entered(self, move, listed):
        """Whether the move has been taken: the move list changed, or the piece left its
        square (a capture shown jump by jump is listed at its end)."""
        screen, _ = self.look()
        if screen.moves() != listed:
            return True
        if move.end != move.start and self.board(screen)[move.start] == R.EMPTY:
            return True
        return screen.moves() != self.look()[0].moves()

    def do_swap(self, p):
        self.keys("F4")
        self.on = 1 - self.on
        self.hand_over()
        self.over_announced = False

    def do_wait(self, p):
        time.sleep(p["seconds"])

    def do_result_ok(self, p):
        self.game.click_control(RESULT_OK)
        self.wait_screen(lambda s: not s.shown("fin_de_parties"), "the result closed")

    def do_draw_answer(self, p):
        self.game.click_control("BitBtn14" if p["accept"] else "Annul_nul")
        self.wait_screen(lambda s: not s.shown("Match_nul"), "the draw offer answered")
        if p["accept"]:
            self.wait_screen(lambda s: s.shown("fin_de_parties"), "the drawn game announced")
            self.over_announced = True
            if self.mode == "selfplay":
                self.mode = "training"

    def do_resign(self, p):
        # The 3D view lies over the move list's page and has a button of its own.
        self.game.click_control("Abandon" if self.view == "3d" else "Abandon1")
        self.wait_screen(lambda s: s.shown("fin_de_parties"), "the resignation announced")
        self.mode = "training"

    # -- moving in the record --
    def navigate(self, kind):
        n = len(self.rec.moves)
        h = self.rec.current
        if kind == "back":
            if h > 0:
                self.restore(h - 1)
            self.computer_turn = False
        elif kind == "forward":
            if h < n:
                self.restore(h + 1)
        elif kind == "start":
            self.restore(0)
        else:
            self.restore(n)
        self.clocks_set_anew(catch_up=kind == "start")
        self.over_announced = not self.rec.legal()

    def do_navigate(self, p):
        self.keys(p["key"])
        self.navigate(NAVIGATION_KEYS[p["key"]])

    def do_arrow(self, p):
        self.game.click_control(p["button"])
        if self.computer_plays():
            # The search is abandoned and the computer goes on from the half-move reached,
            # which the move list tells.
            self.navigated_in_play = True
            self.clocks_set_anew()
            return
        self.navigate(ARROWS[p["button"]])

    def do_list_line(self, p):
        screen, _ = self.look()
        x, y, w, h = screen.places["ListBox1"]
        xdo("mousemove", "--window", self.game.window, x + w // 2,
            y + MOVE_LIST_TOP + MOVE_LIST_ROW * p["line"] + MOVE_LIST_ROW // 2,
            "click", "--repeat", 2, "--delay", 120, 1)
        shift = 1 if self.rec.moves and self.rec.side == R.BLACK else 0
        first = max(2 * p["line"] - shift, 0)
        target = first if first % 2 == self.rec.current % 2 else first + 1
        if target <= len(self.rec.moves):
            self.restore(target)
            self.clocks_set_anew(catch_up=True)
            self.over_announced = not self.rec.legal()

    def resync(self, may_move):
        """The half-move shown, found from the board among the positions of the record."""
        screen, _ = self.look()
        self.consume(screen, may_move)
        shown = self.board(screen)
        for h in range(len(self.rec.moves), -1, -1):
            if self.rec.position(h) == shown:
                self.restore(h)
                self.clocks_set_anew()
                return
        raise Failure("the board shows no position of the game")

    # -- new games --
    def do_new_game(self, p):
        # While the computer plays itself "Nouveau" is live only between its moves: a player
        # presses again, for as long as a move of the computer may take.
        end = time.monotonic() + self.allowance()
        while True:
            self.keys("ctrl+n")
            try:
                self.wait_screen(lambda s: s.shown("Nouvelle_partie"), "the new-game dialog",
                                 seconds=2 if self.computer_plays() else 15)
                break
            except Failure:
                if not self.computer_plays() or time.monotonic() > end:
                    raise
        self.nothing_played("the new-game dialog")
        page = p["page"]
        M.choose_tab(self.game, self.look()[0], "Nouvelle_partie", PAGES.index(page))
        tab = {"Entrainement": "Entrainement", "Match": "Match1", "Humain": "Humain"}[page]
        self.wait_screen(lambda s: s.shown(tab), "the page " + page)
        if not p["ok"]:
            self.game.click_control({"Entrainement": "Annule_nouveau", "Match": "BitBtn18",
                                     "Humain": "BitBtn19"}[page])
            self.wait_screen(lambda s: not s.shown("Nouvelle_partie"), "the dialog cancelled")
            return
        white_computer = p["colour"] == "Blanc"
        if page == "Entrainement":
            self.type_into("Joueur0", p["name"])
            self.game.click_control("Sorvenda_%s" % p["colour"].lower())
            player = p["name"]
        elif page == "Match":
            self.game.click_line("ListBox9", 1)
            self.game.click_control("Sorvenda_%s1" % p["colour"].lower())
            player = self.look()[0].text("Joueur1")
        else:
            self.type_into("Joueur2", p["names"][0])
            self.type_into("Joueur3", p["names"][1])
        self.game.click_control({"Entrainement": "BitBtn15", "Match": "BitBtn16",
                                 "Humain": "BitBtn17"}[page])
        self.wait_screen(lambda s: not s.shown("Nouvelle_partie"), "the game started")
        self.new_record(G.Record())
        self.clocks_set_anew()
        self.over_announced = False
        self.computer_turn = False
        if page == "Humain":
            self.mode = "humans"
            self.names = tuple(p["names"])
            return
        self.mode = "match" if page == "Match" else "training"
        self.on = 1
        self.names = (COMPUTER, player) if white_computer else (player, COMPUTER)
        if player == COMPUTER:
            self.mode = "selfplay"
        if white_computer:
            self.on = 0
            self.hand_over()
        elif self.mode == "selfplay":
            self.hand_over()

    def do_humans(self, p):
        self.keys("ctrl+h")
        self.mode = "training" if self.mode == "humans" else "humans"
        self.computer_turn = False
        # Back against the computer with its colour to move: its turn at once.
        if self.mode == "training" and self.rec.legal() and \
                self.rec.to_move() == self.computer_side():
            self.hand_over()

    def do_selfplay(self, p):
        screen, _ = self.look()
        if self.mode == "selfplay":
            self.keys("ctrl+c")
            self.stop_playing()
            return
        self.keys("ctrl+c")
        self.mode = "selfplay"
        self.hand_over()

    def stop_playing(self):
        """The computer no longer plays both sides: the moves it made before the command was
        taken, and the one it was searching or showing, still count."""
        self.mode = "training"
        self.computer_turn = False
        self.grace = GRACE
        self.turn_since = time.monotonic()

    def do_session_start(self, p):
        screen, _ = self.look()
        self.choose(screen, "Lancerunesession1")
        self.mode = "session"
        self.session_steps = 0
        self.hand_over()

    def do_session_stop(self, p):
        screen, _ = self.look()
        self.choose(screen, "Arrterlasession1")
        self.stop_playing()

    # -- position setup --
    def do_setup_enter(self, p):
        self.keys("ctrl+i")
        screen = self.wait_screen(lambda s: s.shown("vider1"), "the position setup")
        self.view = "2d"
        self.setup = {"board": dict(self.rec.position()), "side": self.rec.to_move(),
                      "computer_turn": screen.text("Couleurjoue") in TURN_COMPUTER,
                      "changed": False}
        self.on = 0 if screen.text("Couleurordi") in COMPUTER_WHITE else 1
        self.computer_turn = False

    def do_setup_place(self, p):
        self.game.click_control(p["button"])
        time.sleep(0.3)
        screen, _ = self.look()
        for square in p["squares"]:
            self.click_square(screen, square)
            self.setup["board"][square] = SETUP_PIECES[p["button"]]
            time.sleep(0.2)
        self.setup["changed"] = True
        # Each piece placed begins the record with the position on the board.
        self.new_record(G.Record(self.setup["board"], self.setup["side"]))
        self.clocks_reset = True

    def do_setup_turn(self, p):
        self.game.click_control("Couleurjoue")
        self.setup["side"] = 1 - self.setup["side"]
        self.setup["computer_turn"] = not self.setup["computer_turn"]
        self.wait_screen(lambda s: (s.text("Couleurjoue") in TURN_COMPUTER) ==
                         self.setup["computer_turn"], "the turn panel's new text")
        if self.setup["changed"]:
            self.new_record(G.Record(self.setup["board"], self.setup["side"]))

    def do_setup_colour(self, p):
        self.game.click_control("Couleurordi")
        self.on = 1 - self.on
        self.wait_screen(lambda s: (s.text("Couleurordi") in COMPUTER_WHITE) == (self.on == 0),
                         "the computer's colour panel's new text")
        self.setup["side"] = R.WHITE if self.on == 1 else R.BLACK
        if self.setup["changed"]:
            self.new_record(G.Record(self.setup["board"], self.setup["side"]))

    def do_setup_leave(self, p):
        if p["by"] == "ctrl+i":
            self.keys("ctrl+i")
        else:
            self.game.click(*LIST_TAB)
        self.wait_screen(lambda s: not s.shown("vider1"), "the end of the setup")
        setup, self.setup = self.setup, None
        side = setup["side"]
        if self.mode in ("training", "match"):
            side = self.computer_side() if setup["computer_turn"] else 1 - self.computer_side()
        kept = (self.rec.moves and setup["board"] == self.rec.position() and
                side == self.rec.to_move())
        if not kept:
            self.new_record(G.Record(setup["board"], side))
        if not kept:
            self.clocks_set_anew()
        # Leaving setup judges no game: only the computer's turn finds that it has no move.
        self.over_announced = not setup["computer_turn"]
        if setup["computer_turn"]:
            self.hand_over()
            self.forced = True

    # -- analysis --
    def do_analysis_start(self, p):
        screen, _ = self.look()
        self.choose(screen, "Dbuteruneanalyse1")
        end = time.monotonic() + 10
        while A.analysis_window(self.game) is None:
            if time.monotonic() > end:
                raise Failure("the analysis window did not show")
            time.sleep(0.2)
        A.move_off_the_board(A.analysis_window(self.game))
        self.analysis = True

    def click_analysis(self, button):
        """A click on a button of the analysis window, raised first: a click on the main
        window puts that window over it."""
        window = A.analysis_window(self.game)
        if window:
            xdo("windowraise", window)
            A.click_in(window, *button)
        return window

    def do_analysis_next(self, p):
        self.click_analysis(A.SUIVANT)

    def do_analysis_end(self, p):
        if p["by"] == "menu" or not self.click_analysis(A.FIN_ANALYSE):
            screen, _ = self.look()
            self.choose(screen, "Terminerlanalyse1")
        self.wait_screen(lambda s: s.shown("Learn"), "the question of learning")
        self.game.click_control("Learn_no")
        self.wait_screen(lambda s: not s.shown("Learn"), "the question answered")
        self.analysis = False
        # The walk stops where its search ends: the half-move shown is read from the board.
        time.sleep(1)
        self.resync(lambda: False)
        self.on = 1 - self.rec.to_move()
        self.computer_turn = False

    # -- views, languages, levels --
    def do_flip(self, p):
        screen, _ = self.look()
        was = self.flipped(screen)
        self.keys("F3")
        self.wait_screen(lambda s: self.flipped(s) != was, "the board flipped")

    def do_language(self, p):
        screen, _ = self.look()
        self.choose(screen, p["item"])
        self.wait_screen(lambda s: s.checked(p["item"]), "the language " + p["item"])

    def do_level(self, p):
        screen, _ = self.look()
        self.choose(screen, LEVELS[p["level"]])
        self.wait_screen(lambda s: s.checked(LEVELS[p["level"]]), "the level")
        self.level = p["level"]

    def do_view(self, p):
        screen, _ = self.look()
        self.choose(screen, "Damier3D1" if p["view"] == "3d" else "Damier2D1")
        self.wait_screen(lambda s: s.shown("Panel10") == (p["view"] == "3d"), "the board view")
        self.view = p["view"]
        time.sleep(0.5)

    # -- files --
    def do_save(self, p):
        self.keys("ctrl+s")
        self.name_in_dialog(p["file"])
        path = self.game.path("Sauve", p["file"])
        self.wait_file(path)
        faults = G.game_file_faults(G.read_game_file(path), self.rec)
        if faults:
            raise Failure("the saved game %s: %s" % (p["file"], "; ".join(faults)))
        self.saves[p["file"]] = (self.rec.copy(), list(self.rec_on), self.names, self.level)

    def do_open(self, p):
        self.keys("ctrl+o")
        self.name_in_dialog(p["file"])
        record, rec_on, names, level = self.saves[p["file"]]
        self.rec, self.rec_on = record.copy(), list(rec_on)
        self.on = self.rec_on[self.rec.current]
        self.names, self.level = names, level
        self.after_load()

    def after_load(self):
        # A game read gives the computer the side its name is on, whatever colour the record
        # kept (a swap or setup changes the colour, not the names).
        if (self.names[0] == COMPUTER) != (self.names[1] == COMPUTER):
            self.on = 0 if self.names[0] == COMPUTER else 1
            self.rec_on[self.rec.current] = self.on
        self.clocks_set_anew()
        self.computer_turn = False
        self.over_announced = False
        if self.computer_plays():
            self.hand_over()
        elif (self.mode != "humans" and self.rec.legal() and
              self.rec.to_move() == self.computer_side()):
            self.hand_over()

    def do_export(self, p):
        self.keys("ctrl+t")
        self.name_in_dialog(p["file"])
        path = self.game.path(p["file"])
        self.wait_file(path)
        written = G.text_file(path)
        expected = self.rec.notations(self.rec.current)
        if (written["white"], written["black"]) != self.names or written["marker"] != [
                "Quorel101"] or written["half_moves"] != expected:
            raise Failure("the text file %s holds %s, the game is %s %s" %
                          (p["file"], written, self.names, expected))
        self.texts[p["file"]] = (self.names, self.rec.side, self.rec.moves[:self.rec.current])

    def do_import(self, p):
        self.keys("ctrl+f")
        self.name_in_dialog(p["file"])
        names, side, moves = self.texts[p["file"]]
        self.names = names
        self.new_record(G.Record(R.START, side, moves))
        self.after_load()

    def do_quit_restart(self, p):
        # While the computer plays itself "Quitter" is live only between its moves: a player
        # presses again, for as long as a move of the computer may take.
        end = time.monotonic() + self.allowance()
        while True:
            self.keys("alt+x")
            try:
                status = self.game.process.wait(2 if self.computer_plays() else 20)
                break
            except subprocess.TimeoutExpired:
                if not self.computer_plays() or time.monotonic() > end:
                    raise Failure("the program did not end after Quitter")
        if status != 0:
            raise Failure("Quitter ended with status %d" % status)
        self.check_error_output()
        saved = G.read_game_file(self.game.path("last72.dam"))
        if self.computer_plays():
            # It may have moved since the move list was last read.
            played, problem = G.record_of_game_file(saved)
            if problem or played.notations()[:len(self.rec.moves)] != self.rec.notations():
                raise Failure("last72.dam holds %s (%s), the game is %s" %
                              (played.notations(), problem, self.rec.notations()))
            self.rec, self.rec_on = played, [r["computer_black"] for r in
                                             saved["records"][:len(played.moves) + 1]]
        faults = G.game_file_faults(saved, self.rec)
        if faults:
            raise Failure("last72.dam: %s" % "; ".join(faults))
        A.restart(self.game)
        A.choose_3d_board(self.game)
        screen = self.wait_screen(lambda s: s.shown("Panel10"), "the 3D board")
        self.view = "3d"
        # A game whose last three half-moves the computer made for their movers goes on in
        # computer-against-computer play (the file keeps no mark of that play).
        h = self.rec.current
        movers = [saved["records"][n]["computer_black"] == self.rec.side_at(n - 1)
                  for n in range(h, h - 3, -1) if n > 0]
        left_to_itself = len(movers) == 3 and all(movers) and bool(self.rec.legal())
        self.mode = "selfplay" if left_to_itself else "training"
        self.on = saved["records"][self.rec.current]["computer_black"]
        self.rec_on[self.rec.current] = self.on
        self.level = next((l for l, item in LEVELS.items() if screen.checked(item)), None)
        self.clock_mark = None
        self.after_load()

    # -- helpers --
    def wait_screen(self, condition, what, seconds=15):
        end = time.monotonic() + seconds
        while True:
            screen, _ = self.look()
            if condition(screen):
                return screen
            if time.monotonic() > end:
                raise Failure("timed out waiting for %s (%s)" % (what, self.state()))
            time.sleep(0.2)

    def wait_file(self, path, seconds=10):
        end = time.monotonic() + seconds
        while not (os.path.exists(path) and os.path.getsize(path) > 0):
            if time.monotonic() > end:
                raise Failure("%s was not written" % os.path.basename(path))
            time.sleep(0.2)
        time.sleep(0.3)

    def nothing_played(self, what):
        """While a dialog or setup is open, the move list stays as it was."""
        listed = self.look()[0].moves()
        time.sleep(0.8)
        if self.look()[0].moves() != listed:
            raise Failure("a half-move was played while %s was open" % what)

    def close(self):
        self.game.close()
        self.error_file.close()
        shutil.rmtree(self.folder, ignore_errors=True)


def run(args):
    R.self_check()
    walk = Walk(args.program, args.data, args.seed)
    planned = json.load(open(args.replay)) if args.replay else None
    started = time.monotonic()
    try:
        walk.game.choose_2d_board()
        walk.settle()
        first = {"do": "level", "level": walk.rng.choice(sorted(LEVELS))}
        while True:
            if planned is not None:
                if len(walk.steps) >= len(planned):
                    break
                params = planned[len(walk.steps)]
            elif first:
                params, first = first, None
            else:
                if time.monotonic() - started > args.seconds or len(walk.steps) >= args.steps:
                    break
                screen, _ = walk.look()
                name = walk.pick(screen)
                params = {"do": name, **walk.choose_params(name, screen)}
            walk.steps.append(params)
            if walk.mode == "session":
                walk.session_steps += 1
            screen = walk.step(params)
            if args.verbose:
                print("%3d %-60s %s; clocks %s %s" % (
                    len(walk.steps), json.dumps(params), walk.state(), screen.clock(False),
                    screen.clock(True)), flush=True)
        print("%d steps in %.0f s (%s); the slowest answer of the window took %.1f s"
              % (len(walk.steps), time.monotonic() - started, origin(args), walk.slowest))
    except Failure as failure:
        report(walk, args, str(failure))
        sys.exit(1)
    finally:
        walk.close()


def origin(args):
    return "seed %s" % args.seed + (", replay of %s" % args.replay if args.replay else "")


def report(walk, args, what):
    steps = "[\n" + ",\n".join(json.dumps(s, ensure_ascii=False) for s in walk.steps) + "\n]"
    path = os.path.join(tempfile.gettempdir(), "random_player_%s.json" %
                        ("replay" if args.replay else "seed%s" % args.seed))
    with open(path, "w") as f:
        f.write(steps)
    print("random player, %s, step %d: %s" % (origin(args), len(walk.steps), what))
    picture = path[:-len(".json")] + ".png"
    if subprocess.run(["import", "-window", "root", picture], capture_output=True).returncode == 0:
        print("the screen at the failure: %s" % picture)
    print("steps so far (replay with --seed %s --replay %s):" % (args.seed, path))
    print(steps)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("program")
    parser.add_argument("data")
    parser.add_argument("--seed", type=int, default=DEFAULT_SEED)
    parser.add_argument("--seconds", type=float, default=DEFAULT_SECONDS)
    parser.add_argument("--steps", type=int, default=10 ** 6)
    parser.add_argument("--replay")
    parser.add_argument("--verbose", action="store_true", help="prints each step and its end")
    run(parser.parse_args())


if __name__ == "__main__":
    main()
