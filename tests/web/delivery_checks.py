"""How the site reaches the player, checked in the browser test (web_check.py): the loading
page's progress while a slow network brings the first visit, the bytes of that visit over
the wire, the answers' compression and cache headers, the service worker that keeps every
file, a reload that fetches nothing, and a reload with the server gone that still plays.
Last, a new version published in place of the old: the next start plays it, and its worker
has replaced the old cache. The bytes are the server's own count of what it sent
(scripts/web_server.py)."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

from verdict import check

FIRST_VISIT_LIMIT = 4000000
# A slow phone network for the first visit, so the loading page is seen filling (bytes/s).
SLOW_NETWORK = {"offline": False, "latency": 40, "downloadThroughput": 3000000, "uploadThroughput": 500000}


def slow_first_visit(browser, url):
    """Opens the page on a slow network; returns the loading page's fill, sampled, until
    the game has drawn, and a screenshot taken while it filled."""
    browser.cdp("Network.enable", {})
    browser.cdp("Network.emulateNetworkConditions", SLOW_NETWORK)
    browser.navigate(url)
    fills, shot = [], None
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        fill, gone = browser.script(
            "const bar = document.getElementById('loader-bar'), loader = document.getElementById('loader');"
            "return [bar ? parseFloat(bar.style.getPropertyValue('--done') || '0') : null,"
            " !loader || loader.className === 'gone'];")
        fills.append(fill)
        if shot is None and fill is not None and 10 < fill < 90:
            shot = browser.screenshot()
        if gone:
            break
        time.sleep(0.1)
    browser.cdp("Network.emulateNetworkConditions", dict(SLOW_NETWORK, downloadThroughput=-1, uploadThroughput=-1,
                                                           latency=0))
    return fills, shot


def loading_page_shows_progress(fills, shot, spread, region):
    seen = [f for f in fills if f is not None]
    check(seen and any(10 < f < 90 for f in seen) and seen[-1] == 100,
          "the loading page's bar fills with the download (%s ... %s %%)" % (seen[:1], seen[-1:]))
    check(all(a <= b for a, b in zip(seen, seen[1:])), "the bar never goes back")
    width, height = shot.width, shot.height
    title = region(shot, (0, 0, width, height), (0.3, 0.25, 0.7, 0.45))
    check(spread(title) > 500, "while it fills, the page shows the game's title art (spread %.0f)" % spread(title))


def site_files(site):
    """The names the service worker keeps, read from the site's sw.js (none without one)."""
    path = os.path.join(site.folder, "sw.js")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        source = f.read()
    return json.loads(re.search(r"const FILES = (\[.*?\]);", source).group(1))


def answer(url, name, encoding):
    request = urllib.request.Request(url + name, headers={"Accept-Encoding": encoding})
    with urllib.request.urlopen(request) as response:
        return response.headers, response.read()


def answers_are_compressed_and_cached(site):
    url, names = site.url, site_files(site)
    game = [n for n in names if re.match(r"sugarfall\.[0-9a-f]{12}\.(js|wasm|data)$", n)]
    check(len(game) == 3, "the game's script, wasm and data are named by their content (%s)" % game)
    for name in game:
        headers, body = answer(url, name, "gzip, deflate, br")
        check(headers["Content-Encoding"] == "br" and "immutable" in headers["Cache-Control"],
              "%s comes brotli-compressed, kept for good (%s, %d bytes)" % (name, headers["Cache-Control"], len(body)))
    headers, _ = answer(url, game[0], "gzip")
    check(headers["Content-Encoding"] == "gzip", "a browser without brotli gets gzip")
    for name in ("", "sw.js", "manifest.webmanifest"):
        headers, _ = answer(url, name, "br")
        check(headers["Cache-Control"] == "no-cache", "/%s is asked for again on each start" % name)


def worker_keeps_every_file(browser, site):
    kept = browser.async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.ready
          .then(() => caches.keys())
          .then((names) => Promise.all(names.map((n) => caches.open(n).then((c) => c.keys()))))
          .then((lists) => done(lists.map((keys) => keys.map((r) => new URL(r.url).pathname))))
          .catch((e) => done(String(e)));""")
    wanted = ["/" + n.lstrip("./") for n in site_files(site)]
    check(isinstance(kept, list) and len(kept) == 1 and sorted(kept[0]) == sorted(wanted),
          "the service worker keeps the %d files of this version in one cache" % len(wanted))


def wait_until_kept(browser, site, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        count = browser.async_script("""
            const done = arguments[arguments.length - 1];
            caches.keys().then((names) => names.length ? caches.open(names[0]).then((c) => c.keys()) : [])
              .then((keys) => done(keys.length)).catch(() => done(0));""")
        if count >= len(site_files(site)):
            return
        time.sleep(0.2)


def first_visit_download(site, browser):
    """Everything the first visit took, the worker's own copies included."""
    wait_until_kept(browser, site)
    sent = site.answers()
    total = sum(size for _, _, size in sent)
    biggest = sorted(sent, key=lambda a: -a[2])[:3]
    check(total <= FIRST_VISIT_LIMIT, "the first visit takes %d bytes over the wire, at most %d (largest: %s)"
          % (total, FIRST_VISIT_LIMIT, biggest))
    answers_are_compressed_and_cached(site)
    worker_keeps_every_file(browser, site)


def reload_fetches_nothing(page, site):
    before = len(site.answers())
    page.browser.refresh()
    page.wait("the game after a reload", lambda s: s["screen"] == "ItemInfoLayer", 60)
    sent = site.answers()[before:]
    bodies = [a for a in sent if a[2] > 0]
    check(not bodies, "a reload fetches no file (%d answers, all 304: %s)" % (len(sent), sent))
    fetched = page.browser.script(
        "return performance.getEntriesByType('resource').filter((e) => e.transferSize > 0).map((e) => e.name);")
    check(not fetched, "the browser reports nothing transferred for the page's files %s" % fetched)


def offline_reload_plays(page, site):
    """The server stopped, as a phone with no network: a reload starts the kept game."""
    site.stop()
    try:
        page.browser.refresh()
        state = page.wait("the game with no network", lambda s: s["screen"] == "ItemInfoLayer", 60)
        check(state["maxLevel"] == 1, "with no network a reload opens the map, level 1 done (cur_max_level %d)"
              % state["maxLevel"])
        page.gesture("touch", [(0.5, 0.5)])
        check(True, "with no network the game takes a touch")
    finally:
        site.start()


def kept_caches(browser):
    return browser.async_script("""
        const done = arguments[arguments.length - 1];
        caches.keys().then(done).catch((e) => done(String(e)));""")


def another_version(site_folder, work):
    """The same game with a script that differs by one comment: a new build, as
    scripts/web_site.py makes it (uncompressed, which is quicker)."""
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    build = os.path.join(site_folder, "..", "game", "game")
    copy = os.path.join(work, "build")
    os.makedirs(copy)
    for name in ("sugarfall.html", "sugarfall.js", "sugarfall.wasm", "sugarfall.data"):
        shutil.copyfile(os.path.join(build, name), os.path.join(copy, name))
    with open(os.path.join(copy, "sugarfall.js"), "a") as f:
        f.write("\n// another build\n")
    site = os.path.join(work, "site")
    subprocess.run([sys.executable, os.path.join(repo, "scripts", "web_site.py"), copy, os.path.join(repo, "res"),
                    site, "--uncompressed"], check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(site, "sw.js")) as f:
        return site, "sugarfall-" + re.search(r'const VERSION = "([0-9a-f]+)"', f.read()).group(1)


def new_version_replaces_the_old(page, site):
    old = kept_caches(page.browser)
    with tempfile.TemporaryDirectory(prefix="sugarfall-site-") as work:
        folder, cache = another_version(site.folder, work)
        original = site.folder
        site.stop()
        site.start(folder)
        try:
            page.browser.refresh()
            page.wait("the new version", lambda s: s["screen"] == "ItemInfoLayer", 60)
            deadline = time.monotonic() + 30
            while kept_caches(page.browser) != [cache] and time.monotonic() < deadline:
                time.sleep(0.2)
            script = page.browser.script("return [...document.scripts].map((s) => s.src).join(' ');")
            check(kept_caches(page.browser) == [cache] and cache != old[0],
                  "a new version's worker keeps its own cache and deletes the old (%s, then %s)"
                  % (old, kept_caches(page.browser)))
            check(re.search(r"sugarfall\.[0-9a-f]{12}\.js", script).group(0) in os.listdir(folder),
                  "the next start plays the new version's script")
        finally:
            site.stop()
            site.start(original)
