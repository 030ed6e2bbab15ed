#!/usr/bin/env python3
"""The browser build's first visit and its idle cost, in Debian's headless Chromium
(SwiftShader WebGL), the site served by the project's own server (scripts/web_server.py)
from 127.0.0.1 and a fresh profile each round, as a new player:

  download_bytes   what the server sent for the whole first visit (the page, the game's
                   files compressed as the browser asked, the service worker and what it
                   kept), bodies only, counted by the server
  first_frame_ms   navigation start to the game's first frame (Module.firstFrameMs)
  level1_ms        navigation start to level 1 on screen (the hook sees GameScene)
  interactive_ms   navigation start to level 1 taking a touch: a tap is sent every time
                   the last one was answered, from level 1's arrival on, until one closes
                   the lesson a new player sees (its resolution: one tap, ~0.3 s)
NETWORK=MBIT (environment) makes each round's network that slow (Chromium's emulation, 40 ms
of latency), as a phone's would be; without it the loopback costs nothing and the figures
are the browser's own work. Then once: the idle cost, the CPU time of every process of the browser (chromedriver's
children, from /proc) over IDLE_SECONDS, on a blank page and then on the game's level map
(reached by winning level 1 through the page, as the browser test does) left alone.

usage: measure_web.py SITE_FOLDER [ROUNDS]
"""
import json
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))
import web_check  # noqa: E402
import webdriver  # noqa: E402

IDLE_SECONDS = 5
TICK = os.sysconf("SC_CLK_TCK")


def state(browser):
    return browser.script("if (!window.Module || !Module.calledRun) return null;"
                          "return [Module.firstFrameMs || null, Module.ccall('sugarfall_web_state', 'string', [], []),"
                          " performance.now()];")


def until_level_one(browser):
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        values = state(browser)
        if values and json.loads(values[1])["screen"] == "GameScene":
            return values[0], values[2]
        time.sleep(0.02)
    return None, None


def until_a_touch_plays(page):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        page.browser.pointer("touch", [page.page_point((0.5, 0.5))])
        values = state(page.browser)
        if "GuideLayer" not in json.loads(values[1])["popups"]:
            return values[2]
    return None


def slow_network(browser):
    mbit = float(os.environ.get("NETWORK", "0"))
    if mbit > 0:
        browser.cdp("Network.enable", {})
        browser.cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 40,
                                                         "downloadThroughput": mbit * 125000,
                                                         "uploadThroughput": mbit * 125000})


def one_round(site):
    before = sum(size for _, _, size in site.answers())
    browser = webdriver.Browser()
    try:
        slow_network(browser)
        browser.navigate(site.url)
        first, board = until_level_one(browser)
        ready = until_a_touch_plays(web_check.Page(browser)) if board else None
        web_check.delivery_checks.wait_until_kept(browser, site)
        return first, board, ready, sum(size for _, _, size in site.answers()) - before
    finally:
        browser.close()


def descendants(root):
    children = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(pid))
        except OSError:
            continue
    found, todo = [], [root]
    while todo:
        pid = todo.pop()
        found.append(pid)
        todo += children.get(pid, [])
    return found


def cpu_seconds(root):
    total = 0
    for pid in descendants(root):
        try:
            with open("/proc/%d/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            continue
    return total / TICK


def idle_cost(browser):
    start = cpu_seconds(browser.driver.pid)
    time.sleep(IDLE_SECONDS)
    return (cpu_seconds(browser.driver.pid) - start) / IDLE_SECONDS


def idle_round(site):
    browser = webdriver.Browser()
    page = web_check.Page(browser)
    try:
        browser.navigate("about:blank")
        time.sleep(2)
        blank = idle_cost(browser)
        browser.navigate(site.url)
        page.wait("level 1", lambda s: s["screen"] == "GameScene" and "GuideLayer" in s["popups"])
        time.sleep(1.5)
        page.gesture("touch", [(0.5, 0.5)])
        web_check.play_to_the_win(page)
        web_check.win_popup_to_the_map(page)
        time.sleep(3)  # the map's arrival settles
        return blank, idle_cost(browser)
    finally:
        browser.close()


def median(name, values):
    values = [v for v in values if v is not None]
    if values:
        print("median %s %.0f (min %.0f, max %.0f)" % (name, statistics.median(values), min(values), max(values)))


def main():
    folder = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    results = []
    with webdriver.serve(folder) as site:
        for n in range(rounds):
            first, board, ready, sent = one_round(site)
            print("round %d download_bytes %d first_frame_ms %s level1_ms %s interactive_ms %s"
                  % (n + 1, sent, first and round(first), board and round(board), ready and round(ready)))
            results.append((first, board, ready, sent))
        for i, name in enumerate(("first_frame_ms", "level1_ms", "interactive_ms", "download_bytes")):
            median(name, [r[i] for r in results])
        blank, game = idle_round(site)
    print("idle cores (CPU seconds a second, every browser process) blank page %.3f  level map %.3f  cost %.3f"
          % (blank, game, game - blank))


if __name__ == "__main__":
    main()
