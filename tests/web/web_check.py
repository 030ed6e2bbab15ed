#!/usr/bin/env python3
"""The browser build played in Debian's headless Chromium (SwiftShader WebGL), through the
page: a fresh player's loading screen, then level 1 (screenshots checked by their pixels),
level 1 won with swaps made as real pointer events (touch and mouse in turn), the win
popup's "next" to the level map, the saved progress read back from the browser's storage
and found again after a reload, sound that waits for the first touch, a quiet console, and
the canvas's shape in two window sizes, and a full storage quota (the page's storage made
to refuse every write) that keeps the last stored copy and logs one line. How the site
reaches the player (the loading page's progress, the first visit's bytes, the cache, a
reload with no network) is checked by delivery_checks.py in the same run. The game's
answers come from the page's test hook (game/WebTestHook.h): where a swap plays and which
screen runs; it draws no random numbers.

usage: web_check.py SITE_FOLDER
"""
import json
import sys
import time

import delivery_checks
import page_checks
import webdriver
from verdict import Failure, check

DESIGN_RATIO = 640 / 1136
SAVE_FOLDER = "/home/web_user/.local/share/sugarfall"


class Page:
    def __init__(self, browser):
        self.browser = browser
        self.log = []

    def hook(self, name, *args):
        source = ("if (!window.Module || !Module.calledRun) return null;"
                  "return Module.ccall(arguments[0], 'string', arguments[1].map(() => 'string'), arguments[1]);")
        text = self.browser.script(source, name, list(args))
        return json.loads(text) if text else None

    def state(self):
        return self.hook("sugarfall_web_state")

    def wait(self, what, test, seconds=60):
        deadline = time.monotonic() + seconds
        state = None
        while time.monotonic() < deadline:
            state = self.state()
            if state and test(state):
                return state
            time.sleep(0.1)
        raise Failure("%s: not within %d s (last state %s)" % (what, seconds, state))

    def canvas(self):
        return self.browser.script("const r = document.getElementById('canvas').getBoundingClientRect();"
                                   "return [r.left, r.top, r.width, r.height, innerWidth, innerHeight];")

    def page_point(self, fraction):
        left, top, width, height = self.canvas()[:4]
        return left + fraction[0] * width, top + fraction[1] * height

    def gesture(self, kind, points):
        before = self.state()["touches"]
        self.browser.pointer(kind, [self.page_point(p) for p in points])
        state = self.wait("the game gets the %s" % kind, lambda s: s["touches"] > before, 10)
        time.sleep(0.2)
        touches = self.state()["touches"]
        if touches != before + 1:
            raise Failure("one %s gesture made %d touches of the game" % (kind, touches - before))
        return state

    def console(self):
        lines = self.browser.console()
        self.log += lines
        return lines

    def stored_settings(self):
        """The settings file as the browser's storage holds it, or None."""
        return self.browser.async_script("""
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open(arguments[0]);
            open.onerror = () => done(null);
            open.onsuccess = () => {
              const db = open.result;
              if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(null); return; }
              const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(arguments[0] + '/settings.xml');
              get.onsuccess = () => {
                db.close();
                done(get.result ? new TextDecoder().decode(get.result.contents) : null);
              };
              get.onerror = () => { db.close(); done(null); };
            };""", SAVE_FOLDER)


def region(image, rect, box):
    """The pixels of a part of the canvas: box = fractions (x0, y0, x1, y1), sampled."""
    left, top, width, height = rect
    out = []
    for fy in range(20):
        for fx in range(20):
            x = int(left + width * (box[0] + (box[2] - box[0]) * (fx + 0.5) / 20))
            y = int(top + height * (box[1] + (box[3] - box[1]) * (fy + 0.5) / 20))
            out.append(tuple(image.pixel(min(x, image.width - 1), min(y, image.height - 1))))
    return out


def spread(pixels):
    mean = [sum(p[c] for p in pixels) / len(pixels) for c in range(3)]
    return sum(sum((p[c] - mean[c]) ** 2 for c in range(3)) for p in pixels) / len(pixels)


def difference(a, b):
    return sum(sum(abs(x[c] - y[c]) for c in range(3)) for x, y in zip(a, b)) / len(a)


BOARD = (0.1, 0.3, 0.9, 0.75)


def loading_then_level_one(page):
    page.wait("the game starts", lambda s: s["screen"] != "")
    loading = page.wait("the loading screen", lambda s: s["screen"] == "StartScene", 5)
    rect = page.canvas()[:4]
    time.sleep(0.3)
    loading_shot = page.browser.screenshot()
    check(spread(region(loading_shot, rect, (0, 0, 1, 1))) > 100,
          "the loading screen is drawn (%s)" % loading["screen"])
    check(not loading["sound"], "no sound device before the first touch")
    state = page.wait("level 1 with its lesson",
                      lambda s: s["screen"] == "GameScene" and s["level"] == 1 and "GuideLayer" in s["popups"])
    time.sleep(1.5)  # the pieces land
    board_shot = page.browser.screenshot()
    board = region(board_shot, rect, BOARD)
    check(spread(board) > 500, "level 1's board is drawn (pixel spread %.0f)" % spread(board))
    changed = difference(board, region(loading_shot, rect, BOARD))
    check(changed > 30, "the board differs from the loading screen (%.0f per pixel)" % changed)
    check(len(set(p for p in board)) > 40, "the board shows many colours (%d)" % len(set(board)))
    return state


def first_touch_starts_sound(page):
    quiet = [line for line in page.console() if line[0] == "SEVERE" or "AudioContext" in line[1]]
    check(not quiet, "no errors and no audio complaints in the console before the first touch %s" % quiet)
    page.gesture("touch", [(0.5, 0.5)])
    state = page.wait("the lesson closes", lambda s: "GuideLayer" not in s["popups"], 10)
    check(state["sound"] and state["music"], "the sound device opens on the first touch and plays the music asked for")
    audio = page.browser.script("const sdl = window.Module && Module.SDL2;"
                                "return sdl && sdl.audioContext ? sdl.audioContext.state : null;")
    check(audio == "running", "the page's audio runs (%s)" % audio)


def play_to_the_win(page):
    kinds = ["touch", "mouse"]
    swaps = 0
    first_moves = page.state()["movesLeft"]
    while True:
        state = page.wait("the board settles", lambda s: not s["busy"] and "GuideLayer" not in s["popups"], 120)
        if state["gameState"] != 0:
            break
        move = page.hook("sugarfall_web_move")
        if not move:
            raise Failure("the board's search finds no move (state %s)" % state)
        before = state["movesLeft"]
        page.gesture(kinds[swaps % 2], [move["from"], move["to"]])
        state = page.wait("the swap plays", lambda s: s["movesLeft"] < before or s["gameState"] != 0, 10)
        if swaps == 0:
            check(state["movesLeft"] == first_moves - 1, "a swap through the page plays: %d moves left of %d"
                  % (state["movesLeft"], first_moves))
        swaps += 1
        if swaps > first_moves + 5:
            raise Failure("level 1 is not decided after %d swaps" % swaps)
    check(state["gameState"] == 1, "level 1 is won through the page in %d swaps (touch and mouse)" % swaps)


def win_popup_to_the_map(page):
    page.wait("the win popup", lambda s: "GameWinLayer" in s["popups"], 60)
    deadline = time.monotonic() + 20
    while page.state()["screen"] == "GameScene":
        if time.monotonic() > deadline:
            raise Failure("the win popup's next button does not lead on")
        button = page.hook("sugarfall_web_node", "GameWinLayer/next")
        # The popup slides in, and its buttons wake after the stars have dropped in.
        if button and all(0 < v < 1 for v in button["at"]):
            page.gesture("mouse", [button["at"]])
        time.sleep(0.5)
    state = page.wait("the level map", lambda s: s["screen"] == "ItemInfoLayer", 10)
    check(state["maxLevel"] == 1, "the map opens with level 1 done (cur_max_level %d)" % state["maxLevel"])


# The browser refuses to keep anything, as with a full quota: each storage transaction that
# would write is aborted, so it keeps nothing of it.
REFUSE_WRITES = """
    window.sugarfallStorageFull = arguments[0];
    if (!window.sugarfallPut) {
      window.sugarfallPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        const request = window.sugarfallPut.apply(this, args);
        if (window.sugarfallStorageFull) this.transaction.abort();
        return request;
      };
    }"""


def storage_lines(page, text):
    page.console()
    return [line for line in page.log if text in line[1]]


def full_storage_keeps_the_last_copy(page):
    """The win's save with the storage full: one log line, the copy from before it kept."""
    page.browser.script(REFUSE_WRITES, True)
    yield
    time.sleep(2.5 * 2)  # two retries
    stored = page.stored_settings()
    check('<int key="cur_max_level" value="0"/>' in stored,
          "with the storage full, the stored copy stays the one from before the win")
    refused = storage_lines(page, "cannot keep")
    check(len(refused) == 1, "one log line for the refused saves and their retries (%d)" % len(refused))
    page.browser.script(REFUSE_WRITES, False)
    yield


def progress_is_stored_and_survives_a_reload(page):
    deadline = time.monotonic() + 10
    stored = None
    while time.monotonic() < deadline:
        stored = page.stored_settings()
        if stored and '<int key="cur_max_level" value="1"/>' in stored:
            break
        time.sleep(0.1)
    check(stored and '<int key="cur_max_level" value="1"/>' in stored,
          "the browser's storage holds the won level's save")
    check(len(storage_lines(page, "is kept in the browser's storage again")) == 1,
          "once the storage has room the retry keeps it, with one log line")
    page.browser.refresh()
    page.wait("the game starts again", lambda s: s["screen"] != "")
    state = page.wait("the map after the reload", lambda s: s["screen"] == "ItemInfoLayer", 60)
    check(state["maxLevel"] == 1 and state["level"] is None,
          "after a reload the game opens on the map with level 2 next (cur_max_level %d)" % state["maxLevel"])


def canvas_keeps_its_shape(page):
    """A wide desktop window, then a phone's screen (the canvas is then as wide as the page)."""
    for width, height, mobile in ((1280, 720, False), (390, 844, True)):
        page.browser.cdp("Emulation.setDeviceMetricsOverride",
                         {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        time.sleep(0.5)
        left, top, w, h, inner_w, inner_h = page.canvas()
        ratio = w / h
        check(abs(ratio - DESIGN_RATIO) < 0.01 and w <= inner_w + 1 and h <= inner_h + 1
              and (abs(w - inner_w) < 2 or abs(h - inner_h) < 2)
              and abs(left * 2 + w - inner_w) < 2 and abs(top * 2 + h - inner_h) < 2,
              "in a %dx%d page the canvas is %.0fx%.0f, centred, the game's shape" % (inner_w, inner_h, w, h))
    page.browser.cdp("Emulation.clearDeviceMetricsOverride", {})


def main():
    site = sys.argv[1]
    with webdriver.serve(site) as served:
        browser = webdriver.Browser()
        page = Page(browser)
        try:
            fills, shot = delivery_checks.slow_first_visit(browser, served.url)
            loading_then_level_one(page)
            first_touch_starts_sound(page)
            full = full_storage_keeps_the_last_copy(page)
            next(full)
            play_to_the_win(page)
            win_popup_to_the_map(page)
            next(full)
            delivery_checks.loading_page_shows_progress(fills, shot, spread, region)
            delivery_checks.first_visit_download(served, browser)
            progress_is_stored_and_survives_a_reload(page)
            delivery_checks.reload_fetches_nothing(page, served)
            canvas_keeps_its_shape(page)
            page_checks.run(page, served.url)
            delivery_checks.offline_reload_plays(page, served)
            delivery_checks.new_version_replaces_the_old(page, served)
            page.console()
            severe = [line for line in page.log if line[0] == "SEVERE"]
            check(not severe, "no errors in the console %s" % severe)
            host = [line for line in page.log if "host calls do nothing" in line[1]]
            check(1 <= len(host) <= 5, "host calls are logged once per page load (%d lines in 5 loads)" % len(host))
        except (Failure, webdriver.WebDriverError) as failure:
            print("FAIL: %s" % failure)
            for level, message in page.log + browser.console():
                print("  console %s: %s" % (level, message))
            return 1
        finally:
            browser.close()
    print("web_check: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
