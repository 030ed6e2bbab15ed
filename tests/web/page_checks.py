"""What the page does around the game, checked in the same headless Chromium as web_check.py
(which calls run() once the level map is on screen after a reload, with level 1 won): the
frame loop runs on the animation frame, the still map runs and draws nothing, a phone at
pixel ratio 3 gets a canvas drawn at three times its size on the page (a denser screen no
more), a phone held sideways sees the turn picture while the game waits in the background,
a second tab of the game keeps nothing until the first is closed and then takes over with
the first's progress, and the sound that a key such as Escape could not open opens on the
next tap."""
import base64
import os
import time

import web_check
import webdriver


class Failure(webdriver.WebDriverError):
    """A check that failed; web_check.py reports it as it reports its own."""


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok: " + what)


MAX_RATIO = 3
IDLE_SECONDS = 5
ESCAPE = "\ue00c"
# Emscripten's main loop timing that waits for the browser's animation frames.
RAF_TIMING = 1

# Counts what the page writes to its storage (each put or delete of a stored file), from
# before the page's own scripts run.
COUNT_WRITES = """
    window.sugarfallWrites = 0;
    for (const name of ['put', 'delete']) {
      const real = IDBObjectStore.prototype[name];
      IDBObjectStore.prototype[name] = function (...args) {
        window.sugarfallWrites++;
        return real.apply(this, args);
      };
    }"""

# The page is told it was hidden, then shown again, as when the player switches tabs: a tab
# that keeps data saves then.
HIDE_AND_SHOW = """
    const tell = (hidden) => {
      Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
      Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    };
    tell(true);
    setTimeout(() => tell(false), 1000);"""


def keep_shot(page, name):
    """With SUGARFALL_WEB_SHOTS=FOLDER, the page as it looks now is kept there as NAME.png."""
    folder = os.environ.get("SUGARFALL_WEB_SHOTS")
    if folder:
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(base64.b64decode(page.browser.command("GET", "/screenshot")))


def metrics(page, width, height, ratio, landscape=False):
    orientation = {"type": "landscapePrimary", "angle": 90} if landscape else {"type": "portraitPrimary", "angle": 0}
    page.browser.cdp("Emulation.setDeviceMetricsOverride", {"width": width, "height": height,
                                                            "deviceScaleFactor": ratio, "mobile": True,
                                                            "screenOrientation": orientation})
    # A browser tells the page of a new pixel ratio with a resize (a zoom) or a change of
    # its resolution query (page.js); an emulated ratio sends neither, so the test sends
    # the resize.
    page.browser.script("window.dispatchEvent(new Event('resize'))")
    time.sleep(0.8)


def counts(page):
    state = page.state()
    return state["frames"], state["drawn"]


def settle(page, what):
    """Waits until the game has run no frame for 1.5 s; the frame counts then."""
    last, settled = counts(page), time.monotonic()
    deadline = settled + 20
    while time.monotonic() - settled < 1.5:
        if time.monotonic() > deadline:
            raise Failure("%s never settles (frames and drawn frames %s)" % (what, last))
        time.sleep(0.25)
        now = counts(page)
        if now != last:
            last, settled = now, time.monotonic()
    return last


def idle_map_draws_nothing(page):
    """The map's marker bobs: each frame redraws only the small part of the canvas round it.
    With every node paused nothing moves, and 5 s run no frame of the game and draw nothing."""
    loop = "return [Browser.mainLoop.timingMode, Browser.mainLoop.currentFrameNumber];"
    (mode, calls), before = page.browser.script(loop), page.state()
    time.sleep(2)
    calls, after = page.browser.script(loop)[1] - calls, page.state()
    frames, drawn = after["frames"] - before["frames"], after["drawn"] - before["drawn"]
    check(mode == RAF_TIMING and calls <= frames * 1.1,
          "the frame loop runs on the animation frame: %d calls for %d frames in 2 s" % (calls, frames))
    check(drawn > 0 and after["redrawn"] < 0.25, "the map with its bobbing marker draws %d frames in 2 s, "
          "each redrawing %.1f %% of the canvas" % (drawn, after["redrawn"] * 100))
    check(page.hook("sugarfall_web_still"), "every node of the map is paused")
    last = settle(page, "the still map")
    time.sleep(IDLE_SECONDS)
    frames, drawn = [b - a for a, b in zip(last, counts(page))]
    check(frames == 0 and drawn == 0, "the still map runs %d frames and draws %d in %d s" % (frames, drawn, IDLE_SECONDS))


def backing(page):
    return page.browser.script("const c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
                               "return [c.width, c.height, r.width, r.height];")


def phone_is_crisp(page):
    """The canvas is drawn at its size on the page times the pixel ratio, up to MAX_RATIO,
    and the game fills all of it."""
    for ratio in (3, 4, 1):
        metrics(page, 390, 844, ratio)
        width, height, css_w, css_h = backing(page)
        used = min(ratio, MAX_RATIO)
        check(abs(width - css_w * used) <= 1 and abs(height - css_h * used) <= 1,
              "at pixel ratio %d the %.0fx%.0f canvas is drawn at %dx%d" % (ratio, css_w, css_h, width, height))
    metrics(page, 390, 844, 3)
    keep_shot(page, "phone_ratio_3")
    shot = page.browser.screenshot()
    left, top, w, h = [v * 3 for v in page.canvas()[:4]]
    corner = web_check.region(shot, (left, top, w, h), (0.55, 0.55, 1, 1))
    check(web_check.spread(corner) > 100, "at pixel ratio 3 the game fills the canvas to its far corner (spread %.0f)"
          % web_check.spread(corner))


def sideways_shows_the_turn_picture(page):
    metrics(page, 844, 390, 3, landscape=True)
    keep_shot(page, "phone_sideways")
    shown = page.browser.script("const t = document.getElementById('turn'), r = t.getBoundingClientRect();"
                                "const c = getComputedStyle(document.getElementById('canvas')).visibility;"
                                "return [t.complete && t.naturalWidth > 0, r.width, r.height, c];")
    check(shown[0] and shown[1] > 400 and shown[3] == "hidden",
          "a phone held sideways sees the %.0fx%.0f turn picture, not the game" % (shown[1], shown[2]))
    before = page.state()
    time.sleep(1.5)
    after = page.state()
    check(after["background"] and after["frames"] == before["frames"],
          "the game waits in the background meanwhile (%d frames)" % (after["frames"] - before["frames"]))
    metrics(page, 390, 844, 3)
    state = page.wait("the game back when the phone is upright", lambda s: not s["background"], 5)
    check(state["screen"] == "ItemInfoLayer", "held upright again the map comes back")


class Tabs:
    def __init__(self, browser):
        self.browser = browser

    def current(self):
        return self.browser.command("GET", "/window")

    def open(self):
        return self.browser.command("POST", "/window/new", {"type": "tab"})["handle"]

    def switch(self, handle):
        self.browser.command("POST", "/window", {"handle": handle})

    def close(self):
        self.browser.command("DELETE", "/window")


def stored_level(page):
    stored = page.stored_settings() or ""
    return '<int key="cur_max_level" value="1"/>' in stored


def second_tab_keeps_nothing(page, url):
    """A second tab shows the notice and writes nothing, even when it is hidden and shown;
    once the first is closed it loads again and plays on from the first's progress."""
    tabs = Tabs(page.browser)
    first = tabs.current()
    second = tabs.open()
    tabs.switch(second)
    page.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_WRITES})
    page.browser.navigate(url)
    state = page.wait("the second tab's game", lambda s: s["screen"] != "", 60)
    notice = page.hook("sugarfall_web_node", "OtherTabNotice")
    check(state["held"] and notice is not None, "the second tab says the game is open in another tab")
    time.sleep(1)
    keep_shot(page, "second_tab")
    shot = page.browser.screenshot()
    card = web_check.region(shot, page.canvas()[:4], (0.2, 0.45, 0.8, 0.55))
    check(web_check.spread(card) > 100, "the notice card is drawn (spread %.0f)" % web_check.spread(card))
    page.browser.script(HIDE_AND_SHOW)
    time.sleep(2.5)
    writes = page.browser.script("return window.sugarfallWrites;")
    check(writes == 0 and stored_level(page), "the second tab wrote nothing (%d writes), the first's win is kept"
          % writes)
    tabs.switch(first)
    tabs.close()
    tabs.switch(second)
    state = page.wait("the second tab takes over", lambda s: s["screen"] == "ItemInfoLayer" and not s["held"], 60)
    check(state["maxLevel"] == 1 and page.hook("sugarfall_web_node", "OtherTabNotice") is None,
          "with the first tab closed the second loads again, on the map with level 1 won")
    severe = [line for line in page.browser.console() if line[0] == "SEVERE"]
    check(not severe, "no errors in the second tab's console %s" % severe)


def audio_state(page):
    return page.browser.script("const sdl = window.Module && Module.SDL2;"
                               "return sdl && sdl.audioContext ? sdl.audioContext.state : null;")


def sound_opens_on_a_tap_after_escape(page):
    page.browser.command("POST", "/actions", {"actions": [{"type": "key", "id": "keys", "actions": [
        {"type": "keyDown", "value": ESCAPE}, {"type": "keyUp", "value": ESCAPE}]}]})
    page.browser.command("DELETE", "/actions")
    time.sleep(0.5)
    check(audio_state(page) != "running", "Escape does not start the sound (%s)" % audio_state(page))
    page.gesture("touch", [(0.5, 0.04)])
    deadline = time.monotonic() + 5
    while audio_state(page) != "running" and time.monotonic() < deadline:
        time.sleep(0.1)
    check(page.state()["sound"] and audio_state(page) == "running",
          "the next tap opens the sound (%s)" % audio_state(page))


def run(page, url):
    idle_map_draws_nothing(page)
    phone_is_crisp(page)
    sideways_shows_the_turn_picture(page)
    page.browser.cdp("Emulation.clearDeviceMetricsOverride", {})
    second_tab_keeps_nothing(page, url)
    sound_opens_on_a_tap_after_escape(page)
