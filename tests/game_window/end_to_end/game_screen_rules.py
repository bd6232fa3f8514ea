"""The rules of the game, written apart from the engine so that a journey can judge what the
window plays: the legal moves of a position under the Canadian rules (men move forward and
capture both ways, kings fly, the capture that takes the most pieces is compulsory, jumped
pieces leave the board only when the move ends and cannot be jumped twice).

A board is a dict square -> code (0 empty, 1 white man, 2 white king, 3 black man, 4 black
king) over squares 1 to 72; a side is 0 (White) or 1 (Black). White's men move towards squares
1 to 6, where they are crowned, Black's towards 67 to 72.

Run alone, it counts the legal-move tree from the start position and compares it with the
counts of build/bench/perft that the README gives.
"""
import sys

EMPTY, WHITE_MAN, WHITE_KING, BLACK_MAN, BLACK_KING = 0, 1, 2, 3, 4
WHITE, BLACK = 0, 1
START = {s: BLACK_MAN if s <= 30 else WHITE_MAN if s >= 43 else EMPTY for s in range(1, 73)}
DIRECTIONS = ((-1, -1), (-1, 1), (1, -1), (1, 1))
# From the README: perft(1) to perft(5) from the start position.
START_PERFT = (11, 121, 1222, 10053, 79049)
# Positions with kings, in perft's notation, and their counts of distinct moves (perft
# --unique): a man taking backwards, then a king's four captures of four pieces, one of which
# two routes reach; flying kings on both sides; a man's only capture.
KING_PERFT = {"B:WK4,17,38,67:B13,14,21,24,58,62,K68": (1, 4),
              "W:W28,K40,45,50,53,60:B8,14,K21,23,33,35,K47": (6, 51, 867),
              "B:WK5,30,31,39,52,55:B17,19,25,34,K44,61,66": (1, 3, 48)}


def square_at(row, col):
    """The square of the cell, or None off the board or on a light cell."""
    if 0 <= row < 12 and 0 <= col < 12 and (row + col) % 2 == 1:
        return 6 * row + col // 2 + 1
    return None


def cell(s):
    r = (s - 1) // 6
    return r, 2 * ((s - 1) % 6) + (1 if r % 2 == 0 else 0)


# For each square and direction, the squares along that diagonal, nearest first.
RAYS = {}
for _s in range(1, 73):
    _r, _c = cell(_s)
    for _d in DIRECTIONS:
        ray, k = [], 1
        while square_at(_r + k * _d[0], _c + k * _d[1]):
            ray.append(square_at(_r + k * _d[0], _c + k * _d[1]))
            k += 1
        RAYS[_s, _d] = ray


def side_of(code):
    return None if code == EMPTY else WHITE if code <= WHITE_KING else BLACK


def is_king(code):
    return code in (WHITE_KING, BLACK_KING)


def forward(side):
    return -1 if side == WHITE else 1


class Move:
    """A legal move: where it starts and ends, the squares it takes in jump order and the
    squares it lands on in order (the last is its destination)."""

    def __init__(self, start, landings, taken):
        self.start, self.landings, self.taken = start, tuple(landings), tuple(taken)

    @property
    def end(self):
        return self.landings[-1]

    def key(self):
        """What tells two moves apart on the board: the same squares taken by another
        route give the same position."""
        return self.start, self.end, frozenset(self.taken)

    def notation(self):
        """As the move list writes it: "43-37", or "37x26" for a capture."""
        return "%02d%s%02d" % (self.start, "x" if self.taken else "-", self.end)

    def __repr__(self):
        return "Move(%s via %s taking %s)" % (self.notation(), self.landings, self.taken)


def _captures(board, square, piece, side, taken, landings, found):
    """Extends a capture standing on `square` after taking `taken`; adds every longest
    continuation to `found`."""
    extended = False
    r0, c0 = cell(square)
    for d in DIRECTIONS:
        ray = RAYS[square, d]
        if is_king(piece):
            i = 0
            while i < len(ray) and board[ray[i]] == EMPTY:
                i += 1
        else:
            i = 0
        if i >= len(ray):
            continue
        victim = ray[i]
        if victim in taken or side_of(board[victim]) != 1 - side:
            continue
        beyond = ray[i + 1:] if is_king(piece) else ray[i + 1:i + 2]
        for land in beyond:
            if board[land] != EMPTY:
                break
            extended = True
            _captures(board, land, piece, side, taken + [victim], landings + [land], found)
    if not extended and taken:
        found.append((list(landings), list(taken)))


def legal_moves(board, side):
    """The legal moves of the side, one per distinct result (start, end, pieces taken)."""
    captures, quiet = [], []
    for s in range(1, 73):
        piece = board[s]
        if side_of(piece) != side:
            continue
        lifted = dict(board)
        lifted[s] = EMPTY  # the moving piece has left its square
        found = []
        _captures(lifted, s, piece, side, [], [], found)
        captures += [Move(s, landings, taken) for landings, taken in found]
        if captures:
            continue
        for d in DIRECTIONS:
            if not is_king(piece) and d[0] != forward(side):
                continue
            for t in RAYS[s, d][:None if is_king(piece) else 1]:
                if board[t] != EMPTY:
                    break
                quiet.append(Move(s, [t], []))
    if captures:
        most = max(len(m.taken) for m in captures)
        unique = {}
        for m in captures:
            if len(m.taken) == most:
                unique.setdefault(m.key(), m)
        return list(unique.values())
    return quiet


def play(board, move):
    """The board after the move: taken pieces removed, a man crowned when it ends its move on
    the far row."""
    after = dict(board)
    piece = after[move.start]
    after[move.start] = EMPTY
    for t in move.taken:
        after[t] = EMPTY
    if piece == WHITE_MAN and move.end <= 6:
        piece = WHITE_KING
    elif piece == BLACK_MAN and move.end >= 67:
        piece = BLACK_KING
    after[move.end] = piece
    return after


def perft(board, side, depth):
    moves = legal_moves(board, side)
    if depth == 1:
        return len(moves)
    return sum(perft(play(board, m), 1 - side, depth - 1) for m in moves)


def position(notation):
    """A position written as perft takes it, "B:WK6,45:B23,K67" or "W:W43-72:B1-30": (board,
    side to move)."""
    side, *pieces = notation.split(":")
    board = {s: EMPTY for s in range(1, 73)}
    for colour in pieces:
        man, king = (WHITE_MAN, WHITE_KING) if colour[0] == "W" else (BLACK_MAN, BLACK_KING)
        for item in filter(None, colour[1:].split(",")):
            first, _, last = item.lstrip("K").partition("-")
            for s in range(int(first), int(last or first) + 1):
                board[s] = king if item.startswith("K") else man
    return board, WHITE if side == "W" else BLACK


def self_check():
    """Fails when the leaf counts differ from perft's: the README's from the start position,
    and those of a few positions with kings."""
    cases = {"W:W43-72:B1-30": START_PERFT, **KING_PERFT}
    for notation, counts in cases.items():
        board, side = position(notation)
        for d, expected in enumerate(counts, 1):
            counted = perft(board, side, d)
            if counted != expected:
                sys.exit("the rules of the test count %d leaves at depth %d from %s, perft %d"
                         % (counted, d, notation, expected))


if __name__ == "__main__":
    self_check()
    print("the rules count the leaves that perft counts")
