#!/usr/bin/env python3
"""Writes the game's levels, res/map/map_1.tmx ... map_60.tmx, from the design table
tools/levelgen/levels.txt (docs/levels.md).

    levelgen.py                  write every level into res/map/
    levelgen.py --out DIR        write them into DIR
    levelgen.py --verify DIR     exit 1 unless DIR holds exactly what a fresh run writes
    levelgen.py --table          print the design table as Markdown rows (for docs/levels.md)

The output depends on nothing but the design table: the opening layout of each level is
drawn with the level's own seed by a generator that is the same on every machine, and is
drawn again (the generator going on) until it has no run of three, enough moves for the
board's hint search, a move left after any first swap whatever falls in, and, on a
tutorial level, exactly the tutorial's pattern.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board as b  # noqa: E402
import design  # noqa: E402
import tmx  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
DESIGN = os.path.join(HERE, "levels.txt")
OUT = os.path.join(ROOT, "res", "map")
ATTEMPTS = 500
# An opening with a single move is a puzzle, not a level; tutorials may have only theirs.
MIN_MOVES = 3


def tutorial_problem(level):
    board = level.board
    start, end = level.hand
    if not board.can_swap(start, end):
        return "the hand's swap is not allowed"
    x, y = board.pieces[start], board.pieces[end]
    combination = b.COLOUR_BOMB_EFFECT in (x.effect, y.effect) or (x.is_special() and y.is_special())
    expected = {start, end} if combination else board.runs_after_swap(start, end)
    if expected != set(level.highlight):
        return "the hand's swap clears %s, not the highlighted pieces" % sorted(expected)
    return None


def first_swap_problem(board):
    for a, b in board.first_swaps():
        if board.moves_after(a, b) == 0:
            return "the first swap %s-%s can leave the hint search no move" % (a, b)
    return None


def opening_problem(level):
    board = level.board
    if board.run_cells():
        return "a run of three is already formed"
    if len(board.hint_moves()) < (1 if level.hand else MIN_MOVES):
        return "too few moves for the hint search"
    problem = tutorial_problem(level) if level.hand else None
    return problem or first_swap_problem(board)


def generate(level, check=True):
    """Colours the level's random cells; raises DesignError when no layout passes."""
    rng = b.Rng(level.seed)
    problem = "no colour fits some cell"
    for _ in range(ATTEMPTS):
        if b.fill(level.board, level.colours, rng):
            problem = opening_problem(level) if check else None
            if problem is None:
                return
    raise design.DesignError("%s: no opening layout after %d tries (%s)" % (level.where(), ATTEMPTS, problem))


def build_all(path=DESIGN, check=True):
    """File name to map text for every level of the design table."""
    with open(path) as f:
        levels = design.parse(f.read())
    maps = {}
    for level in levels:
        generate(level, check)
        maps["map_%d.tmx" % level.number] = tmx.write_level(level)
    return levels, maps


def write(maps, out):
    os.makedirs(out, exist_ok=True)
    for name, text in maps.items():
        with open(os.path.join(out, name), "w", newline="\n") as f:
            f.write(text)
    print("levelgen: wrote %d levels to %s" % (len(maps), out))
    return 0


def verify(maps, out):
    problems = []
    for name, text in sorted(maps.items()):
        path = os.path.join(out, name)
        if not os.path.isfile(path):
            problems.append("%s: missing" % path)
            continue
        with open(path, newline="") as f:
            if f.read() != text:
                problems.append("%s: differs from what the design table makes" % path)
    stray = sorted(n for n in os.listdir(out) if n.startswith("map_") and n.endswith(".tmx") and n not in maps)
    problems += ["%s: no level of the design table" % os.path.join(out, n) for n in stray]
    for line in problems:
        print(line)
    print("levelgen: %d levels checked, %d problems" % (len(maps), len(problems)))
    return 1 if problems else 0


def table(levels):
    print("| level | teaches or tests | board | colours | targets | moves | planned win rate |")
    print("|---|---|---|---|---|---|---|")
    for level in levels:
        print("| %d | %s: %s | %s | %d | %s | %d | %d %% |" % (
            level.number, level.name, level.teaches, level.shape, len(level.colours), level.target, level.moves,
            level.winrate))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--design", default=DESIGN)
    parser.add_argument("--out")
    parser.add_argument("--verify")
    parser.add_argument("--table", action="store_true")
    args = parser.parse_args()
    try:
        levels, maps = build_all(args.design)
    except (design.DesignError, OSError) as error:
        print("levelgen: %s" % error, file=sys.stderr)
        return 1
    if args.table:
        return table(levels)
    if args.verify:
        return verify(maps, args.verify)
    return write(maps, args.out or OUT)


if __name__ == "__main__":
    sys.exit(main())
