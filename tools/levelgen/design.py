"""Reads the design table (levels.txt) and builds each level's board from it.

A level is a block of "key value" lines followed by grids. Every grid is 11 lines of 11
characters separated by spaces: the first line is board row 10 (the top), the last row 0,
columns 0 to 10 from the left. "#" starts a comment anywhere on a line. The keys, the grids
and their characters are described at the top of levels.txt.
"""

import board as b

GRID_NAMES = ("pieces", "under", "over", "walls", "walls2", "gates")
TEXT_KEYS = ("name", "teaches", "shape", "target")


class DesignError(Exception):
    pass


def cell_of(text, where):
    try:
        row, col = (int(part) for part in text.split(","))
    except ValueError:
        raise DesignError("%s: \"%s\" is not a cell ROW,COL" % (where, text))
    if not (0 <= row < b.GRID and 0 <= col < b.GRID):
        raise DesignError("%s: cell %s lies off the grid" % (where, text))
    return row, col


class Level:
    def __init__(self, number):
        self.number = number
        self.name = self.teaches = self.shape = self.target = ""
        self.moves = 0
        self.winrate = 0
        self.colours = []
        self.weights = []
        self.seed = number
        self.hand = None        # (from, to) of the tutorial move
        self.highlight = []     # the pieces the tutorial shows
        self.pieces = []        # (cell, id, type, effect) set by "piece" lines
        self.grids = {}
        self.board = None

    def where(self):
        return "level %d" % self.number

    def group_properties(self):
        values = [("count", self.moves), ("target", self.target)]
        values += [("e_%d" % colour, weight) for colour, weight in zip(self.colours, self.weights)]
        return values

    def set_key(self, key, words):
        rest = " ".join(words)
        if key in TEXT_KEYS:
            setattr(self, key, rest)
        elif key in ("moves", "seed", "winrate"):
            setattr(self, key, int(rest))
        elif key == "colours":
            self.colours = [int(w) for w in words]
        elif key == "weights":
            self.weights = [int(w) for w in words]
        elif key == "hand":
            self.hand = tuple(cell_of(w, self.where()) for w in words)
        elif key == "highlight":
            self.highlight = [cell_of(w, self.where()) for w in words]
        elif key == "piece":
            fields = dict(w.split("=") for w in words[1:])
            self.pieces.append((cell_of(words[0], self.where()), int(fields["id"]), int(fields.get("type", 0)),
                                int(fields.get("effect", 0))))
        else:
            raise DesignError("%s: unknown key \"%s\"" % (self.where(), key))

    def finish(self):
        if not self.weights:
            share, extra = divmod(100, len(self.colours))
            self.weights = [share + (1 if i < extra else 0) for i in range(len(self.colours))]
        if len(self.weights) != len(self.colours) or sum(self.weights) != 100:
            raise DesignError("%s: the spawn weights must be one per colour and add up to 100" % self.where())
        if "pieces" not in self.grids:
            raise DesignError("%s: no pieces grid" % self.where())
        self.board = build_board(self)


def grid_char(level, name, row, col):
    grid = level.grids.get(name)
    return grid[b.GRID - 1 - row][col] if grid else "."


def place_piece(board, cell, char, level):
    if char == "o":
        board.pieces[cell] = b.Piece(0, 0, random=True)
    elif char.isdigit() and char != "0":
        board.pieces[cell] = b.Piece(int(char), int(char))
    elif char == "_":
        board.pieces[cell] = b.Piece(b.EMPTY_ID, 0)
    elif char == "*":
        board.pieces[cell] = b.Piece(b.COLLECTABLE_ID, 0, collectable=True)
    elif char == "B":
        board.pieces[cell] = b.Piece(b.COLOUR_BOMB_ID, 0, effect=b.COLOUR_BOMB_EFFECT)
    elif char == "S":
        board.add(cell, b.RANK_BASE, b.CREATOR_PROPS)
    elif char == "U":
        board.add(cell, b.RANK_BASE, b.COLLECTOR_PROPS)
    elif char != ".":
        raise DesignError("%s: pieces grid, row %d, column %d: unknown \"%s\"" % (level.where(), cell[0], cell[1], char))


def place_layers(board, cell, level):
    where = "%s: row %d, column %d" % (level.where(), cell[0], cell[1])
    under, over = grid_char(level, "under", *cell), grid_char(level, "over", *cell)
    layers = b.UNDER_KINDS.get(under, []) + b.OVER_KINDS.get(over, [])
    if (under != "." and under not in b.UNDER_KINDS) or (over != "." and over not in b.OVER_KINDS):
        raise DesignError("%s: unknown obstruction" % where)
    for rank, grid in ((b.RANK_WALL, "walls"), (b.RANK_WALL2, "walls2")):
        char = grid_char(level, grid, *cell)
        if char in b.WALL_SIDES:
            layers.append((rank, b.wall(char)))
        elif char != ".":
            raise DesignError("%s: unknown wall \"%s\"" % (where, char))
    char = grid_char(level, "gates", *cell)
    if char.isalpha():
        layers.append((b.RANK_GATE, b.gate(ord(char.lower()) - ord("a") + 1, char.isupper())))
    if layers and cell not in board.pieces:
        raise DesignError("%s: an obstruction on no board cell" % where)
    for rank, props in layers:
        board.add(cell, rank, props)
    piece = board.pieces.get(cell)
    if over in b.COVERS_EMPTY and piece is not None and piece.random:
        board.pieces[cell] = b.Piece(b.EMPTY_ID, 0)


def build_board(level):
    board = b.Board()
    for row in range(b.GRID):
        for col in range(b.GRID):
            place_piece(board, (row, col), grid_char(level, "pieces", row, col), level)
    for cell, id_, type_, effect in level.pieces:
        if cell not in board.pieces:
            raise DesignError("%s: piece at %d,%d lies on no board cell" % (level.where(), cell[0], cell[1]))
        board.pieces[cell] = b.Piece(id_, type_, effect)
    for row in range(b.GRID):
        for col in range(b.GRID):
            place_layers(board, (row, col), level)
    return board


def read_grid(lines, index, level, name):
    rows = []
    for row_text in lines[index:index + b.GRID]:
        chars = row_text.split()
        if len(chars) != b.GRID or any(len(c) != 1 for c in chars):
            raise DesignError("%s: %s grid line \"%s\" is not 11 single characters" % (level.where(), name, row_text))
        rows.append(chars)
    if len(rows) != b.GRID:
        raise DesignError("%s: %s grid has %d lines, not 11" % (level.where(), name, len(rows)))
    level.grids[name] = rows


def parse(text):
    """The levels of a design text, in file order."""
    lines = [line.split("#", 1)[0].rstrip() for line in text.splitlines()]
    lines = [line for line in lines if line.strip()]
    levels = []
    index = 0
    while index < len(lines):
        words = lines[index].split()
        key = words[0]
        if key == "level":
            levels.append(Level(int(words[1])))
        elif not levels:
            raise DesignError("\"%s\" comes before the first level" % lines[index])
        elif key in GRID_NAMES and len(words) == 1:
            read_grid(lines, index + 1, levels[-1], key)
            index += b.GRID
        else:
            levels[-1].set_key(key, words[1:])
        index += 1
    for level in levels:
        level.finish()
    return levels
