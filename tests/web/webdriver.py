"""A small WebDriver client for Debian's chromedriver and headless Chromium, the page server
(the project's own, scripts/web_server.py) and a PNG reader: what the browser test and the
web measurements share (Python's standard library only)."""
import base64
import contextlib
import json
import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import web_server  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"


def free_port():
    with socket.socket() as sock:
        sock.bind(("127.0.0.1", 0))
        return sock.getsockname()[1]


# Serves a site folder on a free port of 127.0.0.1; yields the Site (.url, .answers()).
serve = web_server.serve


class WebDriverError(Exception):
    pass


class Browser:
    """One headless Chromium with a fresh profile, driven through chromedriver."""

    def __init__(self, width=480, height=900):
        self.profile = tempfile.mkdtemp(prefix="sugarfall-web-")
        self.port = free_port()
        self.driver = subprocess.Popen([CHROMEDRIVER, "--port=%d" % self.port], stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.base = "http://127.0.0.1:%d" % self.port
        self._wait_ready()
        args = ["--headless", "--no-sandbox", "--disable-dev-shm-usage", "--use-angle=swiftshader",
                "--enable-unsafe-swiftshader", "--autoplay-policy=user-gesture-required",
                "--no-first-run", "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height)]
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:loggingPrefs": {"browser": "ALL"},
            "goog:chromeOptions": {"binary": CHROMIUM, "args": args}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]

    def _wait_ready(self):
        for _ in range(100):
            try:
                if self._call("GET", "/status").get("ready"):
                    return
            except (OSError, WebDriverError):
                pass
            time.sleep(0.1)
        raise WebDriverError("chromedriver did not start")

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=120) as response:
                return json.loads(response.read())["value"]
        except urllib.error.HTTPError as error:
            raise WebDriverError("%s %s: %s" % (method, path, error.read().decode(errors="replace")[:500]))

    def command(self, method, path, body=None):
        return self._call(method, "/session/%s%s" % (self.session, path), body)

    def navigate(self, url):
        self.command("POST", "/url", {"url": url})

    def refresh(self):
        self.command("POST", "/refresh", {})

    def script(self, source, *args):
        return self.command("POST", "/execute/sync", {"script": source, "args": list(args)})

    def async_script(self, source, *args):
        return self.command("POST", "/execute/async", {"script": source, "args": list(args)})

    def screenshot(self):
        return read_png(base64.b64decode(self.command("GET", "/screenshot")))

    def console(self):
        """The page's console lines since the last call: (level, message) pairs."""
        return [(e["level"], e["message"]) for e in self.command("POST", "/se/log", {"type": "browser"})]

    def set_window(self, width, height):
        self.command("POST", "/window/rect", {"width": width, "height": height})

    def cdp(self, command, params):
        return self.command("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def pointer(self, kind, points, pause_ms=30):
        """A press at the first point, moves through the others, a release at the last; kind is
        "mouse" or "touch". Points are viewport pixels."""
        steps = [{"type": "pointerMove", "duration": 0, "x": round(points[0][0]), "y": round(points[0][1])},
                 {"type": "pointerDown", "button": 0}, {"type": "pause", "duration": pause_ms}]
        for x, y in points[1:]:
            steps.append({"type": "pointerMove", "duration": 150, "x": round(x), "y": round(y)})
        steps += [{"type": "pause", "duration": pause_ms}, {"type": "pointerUp", "button": 0}]
        source = {"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": steps}
        self.command("POST", "/actions", {"actions": [source]})
        self.command("DELETE", "/actions")

    def close(self):
        with contextlib.suppress(Exception):
            self._call("DELETE", "/session/" + self.session)
        self.driver.terminate()
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.driver.wait(10)
        shutil.rmtree(self.profile, ignore_errors=True)


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.rgb[i:i + 3]


def read_png(data):
    """An 8-bit RGB or RGBA, non-interlaced PNG (what Chromium's screenshots are) as RGB."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            idat += chunk
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError("unsupported PNG: depth %d, colour type %d, interlace %d" % (depth, colour, interlace))
    channels = 3 if colour == 2 else 4
    raw, stride = zlib.decompress(idat), width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, line, previous, channels)
        rows.append(line)
        previous = line
    rgb = bytearray()
    for line in rows:
        if channels == 3:
            rgb += line
        else:
            for x in range(width):
                rgb += line[x * 4:x * 4 + 3]
    return Image(width, height, bytes(rgb))


def unfilter(kind, line, previous, bpp):
    for i in range(len(line)):
        left = line[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
