#!/usr/bin/env python3
"""The browser build's download and start: the gzip-compressed size of what a page loads
(its script, wasm and data; the page itself too), and the time from the navigation's start
to the game's first frame (WebMainLoop records it as Module.firstFrameMs) and to level 1's
board on screen (a fresh player opens on it), in Debian's headless Chromium (SwiftShader
WebGL) with a fresh profile each round, the site served from 127.0.0.1.

usage: measure_web.py SITE_FOLDER [ROUNDS]
"""
import gzip
import json
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import webdriver  # noqa: E402


def sizes(site):
    total = 0
    for name in ("sugarfall.js", "sugarfall.wasm", "sugarfall.data", "index.html"):
        with open(os.path.join(site, name), "rb") as f:
            raw = f.read()
        packed = len(gzip.compress(raw, 9))
        if name != "index.html":
            total += packed
        print("size %-15s raw %9d  gzip -9 %9d" % (name, len(raw), packed))
    print("size download (js + wasm + data) gzip -9 %d (%.2f MB)" % (total, total / 1e6))


def one_round(url):
    browser = webdriver.Browser()
    try:
        browser.navigate(url)
        first, board = None, None
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline and board is None:
            values = browser.script(
                "if (!window.Module || !Module.calledRun) return null;"
                "return [Module.firstFrameMs || null, Module.ccall('sugarfall_web_state', 'string', [], []),"
                " performance.now()];")
            if values:
                first = values[0]
                if json.loads(values[1])["screen"] == "GameScene":
                    board = values[2]
            time.sleep(0.02)
        return first, board
    finally:
        browser.close()


def main():
    site = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    sizes(site)
    firsts, boards = [], []
    with webdriver.serve(site) as served:
        url = served.url
        for n in range(rounds):
            first, board = one_round(url)
            print("round %d first_frame_ms %s level1_ms %s" % (n + 1, first and round(first), board and round(board)))
            firsts.append(first)
            boards.append(board)
    firsts = [f for f in firsts if f]
    boards = [b for b in boards if b]
    if firsts:
        print("median first_frame_ms %.0f (min %.0f, max %.0f)" % (statistics.median(firsts), min(firsts), max(firsts)))
    if boards:
        print("median level1_ms %.0f (min %.0f, max %.0f)" % (statistics.median(boards), min(boards), max(boards)))


if __name__ == "__main__":
    main()
