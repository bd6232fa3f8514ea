"""A game as a journey expects the window to hold it: the position it began from, its half-moves
and the half-move shown, judged by the rules of game_screen_rules; the move list the window must
show for it, and the game files and text files that must read back as it. The files are read
here as the game writes them."""
import re
import struct

import game_screen_rules as R

RECORD, RECORDS = 128, 510
EMPTY_PLACE = "…"          # White's place on the first line of a game that Black began
HALF_MOVE = re.compile(r"^\d\d[-x]\d\d$")


class Record:
    """The game: the position of record 0 and the side to move there, the half-moves played
    from it (game_screen_rules.Move) and the half-move shown (0 to their number)."""

    def __init__(self, root=None, side=R.WHITE, moves=(), current=None):
        self.root = dict(root or R.START)
        self.side = side
        self.moves = list(moves)
        self.current = len(self.moves) if current is None else current
        self.positions = [self.root]
        for m in self.moves:
            self.positions.append(R.play(self.positions[-1], m))

    def copy(self):
        return Record(self.root, self.side, self.moves, self.current)

    def side_at(self, h):
        return self.side ^ (h & 1)

    def position(self, h=None):
        return self.positions[self.current if h is None else h]

    def to_move(self):
        return self.side_at(self.current)

    def legal(self):
        """The legal moves of the position shown."""
        return R.legal_moves(self.position(), self.to_move())

    def play(self, move):
        """A half-move played at the half-move shown: the rest of the game is replaced."""
        self.moves = self.moves[:self.current] + [move]
        self.positions = self.positions[:self.current + 1] + [R.play(self.position(), move)]
        self.current += 1

    def notations(self, upto=None):
        return [m.notation() for m in self.moves[:upto]]

    def list_lines(self):
        """The move list's lines as the window writes them, without their outer blanks: one
        line per move number, White's half-move then Black's; in a game that Black began,
        White's place on the first line shows the mark of an empty place."""
        shift = 1 if self.moves and self.side == R.BLACK else 0
        halves = [None] * shift + self.notations()
        lines = []
        for k in range(0, len(halves), 2):
            white = halves[k] if halves[k] else EMPTY_PLACE + "    "
            line = "%2d.%s" % (k // 2 + 1, white)
            if k + 1 < len(halves):
                line += " " + halves[k + 1]
            lines.append(line.strip())
        return lines


def shown_half_moves(lines):
    """The half-moves of the move list's lines as the screen text gives them, in order, each
    with its colour: a list of (notation, side). None when a line is not a move line."""
    halves = []
    for number, line in enumerate(lines):
        head, _, rest = line.strip().partition(".")
        if head.strip() != str(number + 1):
            return None
        tokens = rest.split()
        for place, token in enumerate(tokens[:2]):
            if number == 0 and place == 0 and token == EMPTY_PLACE:
                continue
            if not HALF_MOVE.match(token):
                return None
            halves.append((token, R.WHITE if place == 0 else R.BLACK))
        if len(tokens) > 2:
            return None
    return halves


def moves_with_notation(board, side, notation):
    return [m for m in R.legal_moves(board, side) if m.notation() == notation]


# Game files: 510 records of 128 bytes, the current half-move (32 bits) and the side to move.
def read_game_file(path):
    data = open(path, "rb").read()
    records = []
    for i in range(RECORDS):
        r = data[i * RECORD:(i + 1) * RECORD]
        records.append({
            "squares": {s: r[s] for s in range(1, 73)},
            "taken": r[73], "start": r[74], "end": r[75],
            "white_time": struct.unpack_from("<i", r, 76)[0],
            "black_time": struct.unpack_from("<i", r, 80)[0],
            "white": r[84:104].split(b"\0")[0].decode("cp1252"),
            "black": r[104:124].split(b"\0")[0].decode("cp1252"),
            "computer_black": r[124]})
    current, side = struct.unpack_from("<iB", data, RECORDS * RECORD)
    length = data[0] + 256 * data[125]
    return {"size": len(data), "length": length, "current": current, "side": side,
            "records": records}


def game_file_faults(saved, record):
    """What a game file holds otherwise than the record, as texts; none when it holds it."""
    faults = []
    n = len(record.moves)
    if saved["size"] != RECORDS * RECORD + 5:
        faults.append("%d bytes" % saved["size"])
        return faults
    if saved["length"] != n % 65536 or saved["current"] != record.current:
        faults.append("length %d and half-move %d for %d and %d" %
                      (saved["length"], saved["current"], n, record.current))
    if saved["side"] != record.to_move():
        faults.append("side to move %d at half-move %d" % (saved["side"], record.current))
    for h in range(0, n + 1):
        r = saved["records"][h]
        if r["squares"] != record.position(h):
            faults.append("record %d holds another position" % h)
        if h and (r["start"], r["end"], r["taken"]) != (
                record.moves[h - 1].start, record.moves[h - 1].end, len(record.moves[h - 1].taken)):
            faults.append("record %d holds %02d-%02d taking %d for %s" %
                          (h, r["start"], r["end"], r["taken"], record.moves[h - 1].notation()))
    return faults


def record_of_game_file(saved):
    """The game a game file holds, its half-moves judged by the rules: (record, problem)."""
    records = saved["records"]
    current, n = saved["current"], max(saved["length"], saved["current"])
    root = records[0]["squares"]
    side = saved["side"] ^ (current & 1)
    record = Record(root, side)
    for h in range(1, n + 1):
        r = records[h]
        found = [m for m in R.legal_moves(record.position(), record.to_move())
                 if (m.start, m.end) == (r["start"], r["end"]) and
                 R.play(record.position(), m) == r["squares"]]
        if not found:
            return record, "record %d is no legal half-move" % h
        record.play(found[0])
    record.current = current
    return record, None


def text_file(path):
    """A text game file as the export writes it: (white, black, result, half-moves)."""
    text = open(path, "rb").read().decode("cp1252")
    lines = text.split("\r\n")
    head = lines[0]
    result = None
    for suffix in ("  2-0", "  1-1", "  0-2"):
        if head.endswith(suffix):
            head, result = head[:-len(suffix)], suffix.strip()
            break
    else:
        head = head[:-1] if head.endswith(" ") else head
    white, _, black = head.partition("-")
    # Each list line begins with its move number and a point: " 1.43-37 30-36".
    tokens = [t.split(".", 1)[-1] for line in lines[2:] for t in line.split()]
    halves = [t for t in tokens if HALF_MOVE.match(t)]
    return {"white": white, "black": black, "result": result, "marker": lines[1:2],
            "half_moves": halves}
