"""The board of one level as the generator builds it: pieces, obstruction stacks, the
random fill of the opening layout and the few board rules the fill must respect.

The rules here are the board's own, restated so that the generator can pick an opening
layout the checker (`sugarfall-tool levels`) will accept: no run of three, a move the
board's hint search finds (and still one after any first swap), and the tutorial move's
exact pattern. The checker, which
reads the written files through the game's reader, has the final word.
"""

GRID = 11
HINT_LINES = range(1, GRID - 1)  # the hint search never starts a swap on the outer ring
DIRECTIONS = ((1, 0), (-1, 0), (0, -1), (0, 1))  # up, down, left, right: the hint search's order

EMPTY_ID = 0
COLLECTABLE_ID = 50
COLOUR_BOMB_ID = 100
UNKNOWN_ID = -1  # a piece the generator cannot foresee (one that falls in)
COLOUR_BOMB_EFFECT = 4

# specialType values
PLAIN, WARP_GATE, COLLECTOR, CREATOR = 0, 1, 2, 3
WALL_TOP, WALL_RIGHT, WALL_BOTTOM, WALL_LEFT = 4, 5, 6, 7
JUMP_MONSTER = 8

# The groups obstructions are written to, bottom of the stack first. Only groups that hold
# something are written, numbered obstruction_1, obstruction_2, ... in this order, so a
# kind always stacks over the kinds of earlier ranks. Both ends of a gate pair share a rank
# and so a group, where the board looks for a gate's partner. Gates lie at the bottom: the
# board finds a gate anywhere in its cell's stack, while jelly or a blocker can only be
# cleared when it is the top. Walls lie on top for the same reason.
RANK_GATE, RANK_BASE, RANK_BASE2, RANK_OVER1, RANK_OVER2, RANK_OVER3, RANK_WALL, RANK_WALL2 = range(8)


class Piece:
    def __init__(self, id_, type_, effect=0, collectable=False, random=False):
        self.id = id_
        self.type = type_
        self.effect = effect
        self.collectable = collectable
        self.random = random  # coloured by the fill

    def is_empty(self):
        return self.id == EMPTY_ID

    def is_special(self):
        return self.effect != 0


class Obstruction:
    """One object of an obstruction group. `props` are written in this order."""

    def __init__(self, rank, props):
        self.rank = rank
        self.props = props

    @property
    def id(self):
        return self.props["id"]

    @property
    def special(self):
        return self.props.get("specialType", PLAIN)

    def flag(self, name):
        return bool(self.props.get(name, False))

    # The flags the subclasses fix for themselves (their objects' flags are not read).
    def can_through(self):
        if self.special in (WARP_GATE, CREATOR):
            return True
        if self.special in (COLLECTOR, JUMP_MONSTER):
            return False
        return self.flag("canThrough")

    def can_move(self):
        if self.special == JUMP_MONSTER:
            return True
        if self.special in (WARP_GATE, COLLECTOR, CREATOR):
            return False
        return self.flag("canMove")

    def stop_element(self):
        if self.special == JUMP_MONSTER:
            return True
        if self.special in (WARP_GATE, COLLECTOR, CREATOR):
            return False
        return self.flag("stopElement")


def plain(id_, eliminate, through=False, move=False, effect=True, protect=False, zorder=150, special=PLAIN):
    return {"id": id_, "eliminateType": eliminate, "canThrough": through, "canMove": move,
            "canEliminatedByEffect": effect, "protectElement": protect, "stopElement": False,
            "specialType": special, "zorder": zorder}


def fixed(id_, special, zorder):
    return {"id": id_, "specialType": special, "zorder": zorder}


def gate(gate_id, entrance):
    props = fixed(13 if entrance else 14, WARP_GATE, 99)
    props["gateId"] = gate_id
    props["gateType"] = 2 if entrance else 1
    return props


CRATE = [plain(1, 1), plain(2, 1), plain(3, 1)]
CHOCOLATE = [plain(18, 1), plain(19, 1)]
ICE = [plain(4, 0, protect=True), plain(5, 0, protect=True)]
JELLY = plain(6, 0, through=True, zorder=50)
JELLY_2 = plain(20, 0, through=True, zorder=50)
CAGE = plain(7, 0, protect=True)
COLOUR_CHANGER = plain(12, 0, through=True)
MONSTER = fixed(17, JUMP_MONSTER, 160)
CREATOR_PROPS = fixed(15, CREATOR, 104)
COLLECTOR_PROPS = fixed(16, COLLECTOR, 104)

OVER_RANKS = (RANK_OVER1, RANK_OVER2, RANK_OVER3)

# Characters of the "under" and "over" grids: the layers they stack, bottom first.
UNDER_KINDS = {"j": [(RANK_BASE, JELLY)], "J": [(RANK_BASE, JELLY), (RANK_BASE2, JELLY_2)]}
OVER_KINDS = {
    "1": list(zip(OVER_RANKS, CRATE[:1])), "2": list(zip(OVER_RANKS, CRATE[:2])), "3": list(zip(OVER_RANKS, CRATE)),
    "h": list(zip(OVER_RANKS, CHOCOLATE[:1])), "H": list(zip(OVER_RANKS, CHOCOLATE)),
    "i": list(zip(OVER_RANKS, ICE[:1])), "I": list(zip(OVER_RANKS, ICE)),
    "c": [(RANK_OVER1, CAGE)], "k": [(RANK_OVER1, COLOUR_CHANGER)], "m": [(RANK_OVER1, MONSTER)],
}
# Blockers sit over an empty cell: a piece under one could neither move nor be spared.
COVERS_EMPTY = {"1", "2", "3", "h", "H"}

# Walls: "^ > v <" stay for good, "T R B L" break when the piece beyond them is cleared.
WALL_SIDES = {"^": WALL_TOP, ">": WALL_RIGHT, "v": WALL_BOTTOM, "<": WALL_LEFT,
              "T": WALL_TOP, "R": WALL_RIGHT, "B": WALL_BOTTOM, "L": WALL_LEFT}


def wall(char):
    side = WALL_SIDES[char]
    breakable = char.isupper()  # T R B L; v is a bottom wall that stays
    # Walls let pieces through their cell (they only stand on one edge) and never move.
    return plain(4 + side, side if breakable else 9, through=True, effect=breakable, zorder=160, special=side)


class Board:
    def __init__(self):
        self.pieces = {}  # (row, col) -> Piece, one per board cell
        self.stacks = {}  # (row, col) -> [Obstruction], bottom first

    def add(self, cell, rank, props):
        self.stacks.setdefault(cell, []).append(Obstruction(rank, dict(props)))
        self.stacks[cell].sort(key=lambda o: o.rank)

    def top(self, cell):
        stack = self.stacks.get(cell)
        return stack[-1] if stack else None

    def has_special(self, cell, special):
        return any(o.special == special for o in self.stacks.get(cell, []))

    # Runs --------------------------------------------------------------------------------

    def same(self, row, col, colour):
        if colour == 0 or not (0 <= row < GRID and 0 <= col < GRID):
            return False
        piece = self.pieces.get((row, col))
        top = self.top((row, col))
        return piece is not None and piece.type == colour and not (top and top.stop_element())

    def run_cells(self):
        """Every cell in a line of three or more of one colour, across or up."""
        cells = set()
        for row in range(GRID):
            for col in range(GRID):
                piece = self.pieces.get((row, col))
                if piece is None or not self.same(row, col, piece.type):
                    continue
                for dr, dc in ((0, 1), (1, 0)):
                    line = [(row, col)]
                    while self.same(row + dr * len(line), col + dc * len(line), piece.type):
                        line.append((row + dr * len(line), col + dc * len(line)))
                    if len(line) >= 3:
                        cells.update(line)
        return cells

    def run_through(self, row, col):
        """Length of the longest line through the cell, counting only coloured pieces."""
        piece = self.pieces[(row, col)]
        best = 0
        for dr, dc in ((0, 1), (1, 0)):
            length = 1
            for sign in (1, -1):
                step = 1
                while self.same(row + sign * dr * step, col + sign * dc * step, piece.type):
                    length += 1
                    step += 1
            best = max(best, length)
        return best

    # Swaps -------------------------------------------------------------------------------

    def movable(self, cell):
        piece = self.pieces.get(cell)
        if piece is None or piece.is_empty():
            return False
        top = self.top(cell)
        return top is None or top.can_through() or top.can_move()

    def wall_between(self, a, b):
        (r1, c1), (r2, c2) = a, b
        if r2 == r1 + 1:
            return self.has_special(a, WALL_TOP) or self.has_special(b, WALL_BOTTOM)
        if r2 == r1 - 1:
            return self.has_special(a, WALL_BOTTOM) or self.has_special(b, WALL_TOP)
        if c2 == c1 + 1:
            return self.has_special(a, WALL_RIGHT) or self.has_special(b, WALL_LEFT)
        return self.has_special(a, WALL_LEFT) or self.has_special(b, WALL_RIGHT)

    def can_swap(self, a, b):
        if not self.movable(a) or abs(a[0] - b[0]) + abs(a[1] - b[1]) != 1:
            return False
        return self.movable(b) and not self.wall_between(a, b)

    def swapped(self, a, b):
        self.pieces[a], self.pieces[b] = self.pieces[b], self.pieces[a]

    def hint_line(self, row, col):
        """The hint search's run test at one cell: rows below 1 and columns left of 1 are
        never counted."""
        colour = self.pieces[(row, col)].type
        for dr, dc in ((1, 0), (0, 1)):
            count = 0
            r, c = row, col
            while (r if dr else c) >= 1 and self.same(r, c, colour):
                count += 1
                r, c = r - dr, c - dc
            r, c = row, col
            while (r if dr else c) < GRID and self.same(r, c, colour):
                count += 1
                r, c = r + dr, c + dc
            if count - 1 >= 3:
                return True
        return False

    def swap_makes_something(self, a, b):
        self.swapped(a, b)
        found = self.hint_line(*a) or self.hint_line(*b)
        self.swapped(a, b)
        x, y = self.pieces[a], self.pieces[b]
        bomb = COLOUR_BOMB_EFFECT in (x.effect, y.effect)
        return found or bomb or (x.is_special() and y.is_special())

    def hint_moves(self):
        """The swaps the board's hint search accepts, in its order."""
        moves = []
        for row in HINT_LINES:
            for col in HINT_LINES:
                for dr, dc in DIRECTIONS:
                    a, b = (row, col), (row + dr, col + dc)
                    if self.can_swap(a, b) and self.swap_makes_something(a, b):
                        moves.append((a, b))
        return moves

    def first_swaps(self):
        """The swaps a player can open with: each lines up a run somewhere on the board (the
        hint search's blind spots included) and sets off no special."""
        swaps = []
        for a in sorted(self.pieces):
            for b in ((a[0] + 1, a[1]), (a[0], a[1] + 1)):
                if b not in self.pieces or not self.can_swap(a, b):
                    continue
                cells = self.runs_after_swap(a, b)
                if cells and not any(self.pieces[cell].is_special() for cell in cells | {a, b}):
                    swaps.append((a, b))
        return swaps

    def moves_after(self, a, b):
        """The hint search's moves once the swap's runs are cleared, knowing nothing of what
        comes down: in every column with a cleared cell, that cell and all above it are
        unknown pieces, which match nothing."""
        self.swapped(a, b)
        cleared = self.run_cells()
        self.swapped(a, b)
        lowest = {}
        for row, col in cleared:
            lowest[col] = min(row, lowest.get(col, row))
        after = Board()
        after.stacks = self.stacks
        after.pieces = dict(self.pieces)
        after.swapped(a, b)
        for row, col in after.pieces:
            if col in lowest and row >= lowest[col]:
                after.pieces[(row, col)] = Piece(UNKNOWN_ID, 0)
        return len({frozenset(move) for move in after.hint_moves()})

    def runs_after_swap(self, a, b):
        """The cells of the runs a swap forms, each named by where its piece stood before."""
        self.swapped(a, b)
        cells = self.run_cells()
        self.swapped(a, b)
        back = {a: b, b: a}
        return {back.get(cell, cell) for cell in cells}


class Rng:
    """A 64-bit linear congruential generator: the same numbers on every machine and Python."""

    def __init__(self, seed):
        self.state = (seed * 0x9E3779B97F4A7C15 + 1) & 0xFFFFFFFFFFFFFFFF

    def below(self, n):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & 0xFFFFFFFFFFFFFFFF
        return (self.state >> 33) % n


def fill(board, colours, rng):
    """Colours every random cell, bottom row first, so that no run of three forms; False
    when some cell has no colour left."""
    for cell in sorted(c for c, p in board.pieces.items() if p.random):
        piece = board.pieces[cell]
        choices = list(colours)
        while choices:
            piece.id = piece.type = choices.pop(rng.below(len(choices)))
            if board.run_through(*cell) < 3:
                break
        else:
            return False
    return True
