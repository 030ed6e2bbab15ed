#!/usr/bin/env python3
"""Runs one drive script through `sugarfall-tool drive` and checks what the script expects.

The expectations are comments of the script itself, which the drive skips:
  #> args ARGS...     more arguments for the drive (shell words; {data} is a scratch folder,
                      {fixtures} the tests' fixture folder, tests/fixtures)
  #> exit N           the exit status (0 when not given)
  #> out JSON         a line of standard output holds at least these keys with these values
                      (objects match key by key, anything else must be equal); the out
                      lines are found in this order
  #> err TEXT         standard error holds TEXT
  #> picture NAME W H the run wrote NAME.png of W x H pixels in its --out folder
  #> dimmed CLEAR SHOT X Y [X Y ...]
                      at each pixel (from the top left) SHOT.png shows CLEAR.png under one
                      popup backdrop (black at alpha 200), give or take rounding: dimmed
                      once, neither clear nor twice
  #> same FIRST SHOT [SHOT ...]
                      every SHOT.png is FIRST.png pixel for pixel: nothing moved between them
"""
import json
import os
import shlex
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
from webdriver import read_png  # noqa: E402  (the tests' own PNG reader)


FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "fixtures")


def holds(actual, expected):
    if isinstance(expected, dict):
        return isinstance(actual, dict) and all(k in actual and holds(actual[k], v) for k, v in expected.items())
    return actual == expected


def expectations(script):
    found = {"args": [], "exit": 0, "out": [], "err": [], "picture": [], "dimmed": [], "same": []}
    with open(script, encoding="utf-8") as lines:
        for line in lines:
            if not line.startswith("#> "):
                continue
            kind, _, rest = line[3:].strip().partition(" ")
            if kind == "args":
                found["args"] += shlex.split(rest)
            elif kind == "exit":
                found["exit"] = int(rest)
            elif kind == "out":
                found["out"].append(json.loads(rest))
            elif kind in ("err", "picture", "dimmed", "same"):
                found[kind].append(rest)
            else:
                sys.exit(f"{script}: unknown expectation {kind!r}")
    return found


def png_size(path):
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as picture:
        head = picture.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


BACKDROP_ALPHA = 200
DIM_SLACK = 3


def picture(path):
    """The PNG at `path` as RGB, or None when it is missing or not a plain 8-bit picture."""
    try:
        with open(path, "rb") as file:
            return read_png(file.read())
    except (OSError, ValueError, zlib.error):
        return None


def dim_problems(folder, expectation):
    clear, shot, *spots = expectation.split()
    under, over = (picture(f"{folder}/{name}.png") for name in (clear, shot))
    if under is None or over is None:
        return [f"{clear}.png or {shot}.png: missing or not an 8-bit RGB(A) picture"]
    problems = []
    for x, y in zip(map(int, spots[0::2]), map(int, spots[1::2])):
        was, now = under.pixel(x, y), over.pixel(x, y)
        want = [v * (255 - BACKDROP_ALPHA) / 255 for v in was]
        if any(abs(n - w) > DIM_SLACK for n, w in zip(now, want)):
            problems.append(f"{shot}.png at ({x}, {y}): {tuple(now)}, expected {clear}.png's {tuple(was)} "
                            f"dimmed once, about {tuple(round(w) for w in want)}")
    return problems


def same_problems(folder, expectation):
    first, *shots = expectation.split()
    was = picture(f"{folder}/{first}.png")
    problems = []
    for shot in shots:
        now = picture(f"{folder}/{shot}.png")
        if was is None or now is None:
            problems.append(f"{first}.png or {shot}.png: missing or not an 8-bit RGB(A) picture")
        elif now.rgb != was.rgb:
            changed = sum(1 for i in range(0, len(was.rgb), 3) if was.rgb[i:i + 3] != now.rgb[i:i + 3])
            problems.append(f"{shot}.png differs from {first}.png in {changed} pixels")
    return problems


def check(tool, script):
    want = expectations(script)
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        args = [a.replace("{data}", scratch + "/data").replace("{fixtures}", FIXTURES) for a in want["args"]]
        run = subprocess.run([tool, "drive", "--script", script, "--out", scratch + "/out"] + args,
                             capture_output=True, text=True, timeout=600)
        if run.returncode != want["exit"]:
            problems.append(f"exit {run.returncode}, expected {want['exit']}")
        lines = []
        for text in run.stdout.splitlines():
            try:
                lines.append(json.loads(text))
            except ValueError:
                problems.append(f"not a JSON line: {text}")
        at = 0
        for expected in want["out"]:
            while at < len(lines) and not holds(lines[at], expected):
                at += 1
            if at == len(lines):
                problems.append(f"no output line (in order) holds {json.dumps(expected)}")
                at = 0
            else:
                at += 1
        problems += [f"stderr lacks {text!r}" for text in want["err"] if text not in run.stderr]
        for picture in want["picture"]:
            name, width, height = picture.split()
            size = png_size(f"{scratch}/out/{name}.png")
            if size != (int(width), int(height)):
                problems.append(f"{name}.png: {size or 'missing'}, expected {width} x {height}")
        for expectation in want["dimmed"]:
            problems += dim_problems(f"{scratch}/out", expectation)
        for expectation in want["same"]:
            problems += same_problems(f"{scratch}/out", expectation)
    if problems:
        print(run.stdout + run.stderr)
        print("\n".join(f"{script}: {p}" for p in problems))
    return not problems


if __name__ == "__main__":
    sys.exit(0 if check(sys.argv[1], sys.argv[2]) else 1)
