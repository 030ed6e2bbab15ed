#!/usr/bin/env python3
"""The browser build's copy of res/, made for a small download (docs/web.md, "The download").

Every picture keeps its pixels. Each PNG is first recompressed by optipng (the smallest
filters and colour type that hold the same pixels), then its pixel stream is stored without
deflate: the site sends the whole data file brotli-compressed, and brotli packs the raw
rows of all the pictures together far better than each file's own deflate does. The font
keeps only the characters the game's text can show. The home-screen icons (web/icon_*) go to the
page, not into the game's data.

usage: web_res.py RES_FOLDER OUT_FOLDER
Results are kept in OUT_FOLDER.cache/ by the source file's hash, so a rebuild only
recompresses what changed; OUT_FOLDER.stamp changes when any file did (the link of the
data file depends on it).
"""
import concurrent.futures
import hashlib
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

PAGE_ONLY = ("web/icon_",)
# Debian's fontTools (python3-fonttools), whichever python3 runs this.
FONT_PYTHON = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
# Basic Latin, Latin-1, Latin Extended-A, general punctuation, the euro sign, arrows, the
# multiplication sign's neighbours in mathematical operators, geometric shapes and stars.
FONT_CHARACTERS = "U+0020-007E,U+00A0-017F,U+2000-206F,U+20AC,U+2190-21FF,U+2212-2215,U+25A0-25FF,U+2605-2606"


def chunks(data):
    pos = 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)


def stored(png):
    """The same PNG with its pixel stream in stored (uncompressed) deflate blocks."""
    parts = list(chunks(png))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out, written = bytearray(png[:8]), False
    for kind, body in parts:
        if kind == b"IDAT":
            if not written:
                out += chunk(kind, zlib.compress(pixels, 0))
                written = True
            continue
        out += chunk(kind, body)
    return bytes(out)


def optimised_png(source):
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out.png")
        if shutil.which("optipng"):
            subprocess.run(["optipng", "-quiet", "-o2", "-out", out, source], check=True)
        else:
            shutil.copyfile(source, out)
        with open(out, "rb") as f:
            return stored(f.read())


def subset_font(source):
    """The font with the game's characters only, or None (then it is copied whole)."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "out.ttf")
        result = subprocess.run([FONT_PYTHON, "-m", "fontTools.subset", source, "--output-file=" + out,
                                 "--unicodes=" + FONT_CHARACTERS, "--layout-features=*", "--notdef-outline"],
                                capture_output=True)
        if result.returncode != 0:
            print("web_res: %s is kept whole (no subset: %s)" % (source, result.stderr.decode().strip()[-200:]))
            return None
        with open(out, "rb") as f:
            return f.read()


def transform(source):
    if source.endswith(".png"):
        return optimised_png(source)
    if source.endswith(".ttf"):
        return subset_font(source)
    return None


def make(source, target, cache):
    """Writes the browser's form of `source` to `target`; returns the source's hash."""
    with open(source, "rb") as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    kept = os.path.join(cache, digest + os.path.splitext(source)[1])
    if not os.path.exists(kept):
        data = transform(source)
        if data is None:
            shutil.copyfile(source, target)
            return digest
        with open(kept + ".part", "wb") as f:
            f.write(data)
        os.replace(kept + ".part", kept)
    shutil.copyfile(kept, target)
    return digest


def touch_stamp_if_changed(stamp, listing):
    """The build relinks the data file when this stamp changes: when any file did."""
    text = "".join("%s %s\n" % entry for entry in sorted(listing))
    if os.path.exists(stamp):
        with open(stamp) as f:
            if f.read() == text:
                return
    with open(stamp, "w") as f:
        f.write(text)


def main():
    res, out = sys.argv[1], sys.argv[2]
    cache = out.rstrip("/") + ".cache"
    os.makedirs(cache, exist_ok=True)
    shutil.rmtree(out, ignore_errors=True)
    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for root, _, files in os.walk(res):
            for name in files:
                source = os.path.join(root, name)
                relative = os.path.relpath(source, res)
                if relative.replace(os.sep, "/").startswith(PAGE_ONLY):
                    continue
                target = os.path.join(out, relative)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                jobs.append((relative, pool.submit(make, source, target, cache)))
        listing = [(job.result(), relative) for relative, job in jobs]
    touch_stamp_if_changed(out.rstrip("/") + ".stamp", listing)
    print("web_res: %d files of %s made ready for the browser in %s" % (len(jobs), res, out))


if __name__ == "__main__":
    main()
