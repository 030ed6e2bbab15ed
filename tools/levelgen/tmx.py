"""Writes a level as a TMX map that opens in Tiled and reads as the board expects.

The map is 11 rows high (board rows 10 at the top to 0 at the bottom) and as wide as its
last used column. A tile layer "board" lays the cells out as a checkerboard from
board_tiles.tsx; every piece and obstruction is a tile object from pieces.tsx or
obstructions.tsx (tile id = piece or obstruction id), snapped to its cell. Tiled anchors
tile objects at their bottom-left corner, so the object of board row R sits at TMX
y = (11 - R) * 64, which the board's y rule turns back into row R (docs/tmx.md).
"""

from board import GRID

CELL = 64
BOARD_FIRSTGID = 1    # board_tiles.tsx: 0 dark, 1 light
PIECES_FIRSTGID = 3   # pieces.tsx: tile id = piece id (1..9, 50, 100)
OBSTRUCTIONS_FIRSTGID = 104  # obstructions.tsx: tile id = obstruction id


def board_gid(row, col):
    return BOARD_FIRSTGID + (row + col) % 2


def prop(name, value, indent):
    if isinstance(value, bool):
        return '%s<property name="%s" type="bool" value="%s"/>' % (indent, name, "true" if value else "false")
    if isinstance(value, int):
        return '%s<property name="%s" type="int" value="%d"/>' % (indent, name, value)
    return '%s<property name="%s" value="%s"/>' % (indent, name, value)


def props_block(values, indent):
    lines = [indent + "<properties>"]
    lines += [prop(name, value, indent + " ") for name, value in values]
    lines.append(indent + "</properties>")
    return lines


def piece_props(piece):
    values = [("id", piece.id), ("e_type", piece.type)]
    if piece.effect:
        values.append(("effect", piece.effect))
    if piece.collectable:
        values.append(("canBeCollected", True))
    return values


def piece_gid(piece, cell):
    # An empty cell has no picture of its own: it shows as the board cell it is.
    return board_gid(*cell) if piece.is_empty() else PIECES_FIRSTGID + piece.id


def in_order(cells):
    """Top row first, left to right: the order Tiled lists objects drawn row by row."""
    return sorted(cells, key=lambda cell: (-cell[0], cell[1]))


class Writer:
    def __init__(self, level, tilesets):
        self.level = level
        self.tilesets = tilesets
        self.board = level.board
        self.next_id = 1
        used = list(self.board.pieces) + list(self.board.stacks)
        self.width = max(col for _, col in used) + 1

    def obj(self, cell, gid, values):
        row, col = cell
        lines = ['  <object id="%d" gid="%d" x="%d" y="%d" width="%d" height="%d">'
                 % (self.next_id, gid, col * CELL, (GRID - row) * CELL, CELL, CELL)]
        lines += props_block(values, "   ")
        lines.append("  </object>")
        self.next_id += 1
        return lines

    def tile_layer(self):
        rows = []
        for row in range(GRID - 1, -1, -1):
            gids = [board_gid(row, col) if (row, col) in self.board.pieces else 0 for col in range(self.width)]
            rows.append(",".join(str(g) for g in gids))
        return ([' <layer id="1" name="board" width="%d" height="%d">' % (self.width, GRID),
                 '  <data encoding="csv">', ",\n".join(rows), "</data>", " </layer>"])

    def element_group(self):
        lines = [' <objectgroup id="2" name="element">']
        lines += props_block(sorted(self.level.group_properties()), "  ")
        for cell in in_order(self.board.pieces):
            piece = self.board.pieces[cell]
            lines += self.obj(cell, piece_gid(piece, cell), piece_props(piece))
        lines.append(" </objectgroup>")
        return lines

    def obstruction_groups(self):
        ranks = sorted({o.rank for stack in self.board.stacks.values() for o in stack})
        lines = []
        for number, rank in enumerate(ranks, start=1):
            lines.append(' <objectgroup id="%d" name="obstruction_%d">' % (number + 2, number))
            for cell in in_order(self.board.stacks):
                for o in self.board.stacks[cell]:
                    if o.rank == rank:
                        lines += self.obj(cell, OBSTRUCTIONS_FIRSTGID + o.id, list(o.props.items()))
            lines.append(" </objectgroup>")
        return lines, len(ranks)

    def text(self):
        body = self.tile_layer() + self.element_group()
        groups, group_count = self.obstruction_groups()
        body += groups
        head = ['<?xml version="1.0" encoding="UTF-8"?>',
                '<map version="1.8" tiledversion="1.8.2" orientation="orthogonal" renderorder="right-down" '
                'width="%d" height="%d" tilewidth="%d" tileheight="%d" infinite="0" nextlayerid="%d" '
                'nextobjectid="%d">' % (self.width, GRID, CELL, CELL, group_count + 3, self.next_id),
                ' <tileset firstgid="%d" source="%sboard_tiles.tsx"/>' % (BOARD_FIRSTGID, self.tilesets),
                ' <tileset firstgid="%d" source="%spieces.tsx"/>' % (PIECES_FIRSTGID, self.tilesets),
                ' <tileset firstgid="%d" source="%sobstructions.tsx"/>' % (OBSTRUCTIONS_FIRSTGID, self.tilesets)]
        return "\n".join(head + body + ["</map>"]) + "\n"


def write_level(level, tilesets=""):
    """The map text; `tilesets` is the folder of the game's .tsx files relative to the map."""
    return Writer(level, tilesets).text()
