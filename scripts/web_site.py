#!/usr/bin/env python3
"""Gathers the browser build into the site folder that is served or published (docs/web.md,
"The site folder").

Every file the game needs is named by its content (sugarfall.<hash>.js, .wasm, .data, the
loading page's pictures and the icons, made smaller with the same pixels), so a host may
keep it for ever; index.html, the web
app manifest and the service worker keep their names and are asked for again on each start.
The service worker's own list of files carries the version, so a new build installs anew
and removes the old cache. Each file that compresses is written beside itself as .br
(brotli, when Debian's brotli is there) and .gz.

usage: web_site.py BUILD_FOLDER RES_FOLDER SITE_FOLDER [--uncompressed]
  BUILD_FOLDER    emscripten's output: sugarfall.html, .js, .wasm, .data
  RES_FOLDER      res/, for the loading page's pictures and the icons (web/)
  --uncompressed  no .br or .gz files (the browser test's quick second version)
"""
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

GAME_FILES = ("sugarfall.js", "sugarfall.wasm", "sugarfall.data")
# The loading page draws with the loading screen's own pictures (from res/).
PAGE_PICTURES = {"sky.png": "GameLayer/bg.png", "title.png": "StartLayer/title.png",
                 "bar_bg.png": "StartLayer/bar_bg.png", "bar.png": "StartLayer/bar.png",
                 "loading.png": "StartLayer/loading.png",
                 "icon_192.png": "web/icon_192.png", "icon_512.png": "web/icon_512.png",
                 "icon_maskable_512.png": "web/icon_maskable_512.png"}
# Asked for only when the game is installed; the service worker does not keep them.
INSTALL_ONLY = ("icon_512.png", "icon_maskable_512.png")
COMPRESSED = (".js", ".wasm", ".data", ".html", ".webmanifest")
THEME = "#2a1838"
BACKGROUND = "#2a1838"


def smaller_png(source):
    """The same pixels in fewer bytes: zopflipng, else optipng, else the file as it is."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out.png")
        if shutil.which("zopflipng"):
            subprocess.run(["zopflipng", "-y", source, out], check=True, stdout=subprocess.DEVNULL)
        elif shutil.which("optipng"):
            subprocess.run(["optipng", "-quiet", "-o5", "-out", out, source], check=True)
        else:
            out = source
        with open(out, "rb") as f:
            return f.read()


def versioned(site, source, name):
    """Copies `source` into the site as name.<hash>.ext; returns the new name."""
    if name.endswith(".png"):
        data = smaller_png(source)
    else:
        with open(source, "rb") as f:
            data = f.read()
    stem, ext = os.path.splitext(name)
    out = "%s.%s%s" % (stem, hashlib.sha256(data).hexdigest()[:12], ext)
    with open(os.path.join(site, out), "wb") as f:
        f.write(data)
    return out


def manifest(files):
    icons = [{"src": files["icon_192.png"], "sizes": "192x192", "type": "image/png", "purpose": "any"},
             {"src": files["icon_512.png"], "sizes": "512x512", "type": "image/png", "purpose": "any"},
             {"src": files["icon_maskable_512.png"], "sizes": "512x512", "type": "image/png",
              "purpose": "maskable"}]
    return json.dumps({"name": "Sugarfall", "short_name": "Sugarfall", "start_url": "./", "scope": "./",
                       "display": "standalone", "orientation": "portrait", "theme_color": THEME,
                       "background_color": BACKGROUND, "icons": icons}, indent=1) + "\n"


def service_worker(template, files):
    listed = sorted(out for name, out in files.items() if name not in INSTALL_ONLY)
    version = hashlib.sha256("\n".join(listed).encode()).hexdigest()[:12]
    return (template.replace('"@VERSION@"', json.dumps(version))
            .replace('["@FILES@"]', json.dumps(["./", "manifest.webmanifest"] + listed)))


def page(html, files):
    script = '<script async type="text/javascript" src="sugarfall.js"></script>'
    if script not in html:
        raise SystemExit("web_site: the page does not load sugarfall.js as expected")
    html = html.replace(script, script.replace("sugarfall.js", files["sugarfall.js"]))
    html = html.replace("/*@FILES@*/{}", json.dumps(files, sort_keys=True))
    for name, out in files.items():
        html = html.replace("@%s@" % name, out)
    return html


def compress(site):
    brotli = shutil.which("brotli")
    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not name.endswith(COMPRESSED) and name != "sw.js":
            continue
        with open(path, "rb") as f:
            data = f.read()
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(data, 9, mtime=0))
        if brotli:
            subprocess.run([brotli, "-f", "-q", "11", "-w", "24", "-o", path + ".br", path], check=True)


def write(site, name, text):
    with open(os.path.join(site, name), "w") as f:
        f.write(text)


def main():
    build, res, site = sys.argv[1:4]
    uncompressed = "--uncompressed" in sys.argv[4:]
    here = os.path.dirname(os.path.abspath(__file__))
    shutil.rmtree(site, ignore_errors=True)
    os.makedirs(site)
    files = {name: versioned(site, os.path.join(build, name), name) for name in GAME_FILES}
    for name, source in PAGE_PICTURES.items():
        files[name] = versioned(site, os.path.join(res, source), name)
    with open(os.path.join(build, "sugarfall.html")) as f:
        write(site, "index.html", page(f.read(), files))
    write(site, "manifest.webmanifest", manifest(files))
    with open(os.path.join(here, "..", "engine", "platform", "web", "sw.js")) as f:
        write(site, "sw.js", service_worker(f.read(), files))
    if not uncompressed:
        compress(site)
    print("web_site: %s holds the page and %d versioned files" % (site, len(files)))


if __name__ == "__main__":
    main()
