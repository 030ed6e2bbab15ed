#!/usr/bin/env python3
"""The site folder served on this machine only (127.0.0.1), as a static HTTPS host would
serve it (docs/web.md, "The site folder"): the brotli or gzip file beside each file when the
browser takes it (Content-Encoding), files named by their content kept for a year
(immutable), the page, the manifest and the service worker asked for again each time
(no-cache, answered 304 when unchanged). Only the files of the folder are shown; no listing.
It notes every answer (path, status, bytes sent), which the browser test and the
measurements read. Python's standard library only.

usage: web_server.py SITE_FOLDER [PORT]    (Ctrl-C stops it)
"""
import contextlib
import http.server
import os
import re
import socket
import sys
import threading

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".png": "image/png", ".webmanifest": "application/manifest+json"}
# sugarfall.0123456789ab.wasm: the name changes whenever the content does.
VERSIONED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def local_file(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        name = path.lstrip("/") or "index.html"
        if "/" in name or name.startswith(".") or name.endswith((".br", ".gz")):
            return None
        path = os.path.join(self.server.folder, name)
        return path if os.path.isfile(path) else None

    def encoded(self, path):
        """The file to send and its Content-Encoding (None for the file itself)."""
        accepted = [part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")]
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return path + suffix, encoding
        return path, None

    def answer(self, send_body):
        path = self.local_file()
        if path is None:
            self.send_error(404, "Not Found")
            self.server.note(self.path, 404, 0)
            return
        sent, encoding = self.encoded(path)
        stat = os.stat(sent)
        tag = '"%x-%x"' % (stat.st_size, stat.st_mtime_ns)
        if tag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.headers_for(path, tag, None)
            self.end_headers()
            self.server.note(self.path, 304, 0)
            return
        with open(sent, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.headers_for(path, tag, encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)
        self.server.note(self.path, 200, len(body) if send_body else 0)

    def headers_for(self, path, tag, encoding):
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        if VERSIONED.search(path):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)

    def log_message(self, *args):
        if self.server.verbose:
            super().log_message(*args)


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, folder, port=0, verbose=False):
        super().__init__(("127.0.0.1", port), SiteHandler)
        self.folder, self.verbose = folder, verbose
        self.sent = []  # (path, status, body bytes), in the order answered
        self.connections = set()
        self.lock = threading.Lock()

    def get_request(self):
        connection, address = super().get_request()
        with self.lock:
            self.connections.add(connection)
        return connection, address

    def shutdown_request(self, request):
        with self.lock:
            self.connections.discard(request)
        super().shutdown_request(request)

    def close_connections(self):
        """Ends the browser's kept-alive connections too: a stopped server answers nothing."""
        with self.lock:
            open_now = list(self.connections)
        for connection in open_now:
            with contextlib.suppress(OSError):
                connection.shutdown(socket.SHUT_RDWR)

    def note(self, path, status, size):
        with self.lock:
            self.sent.append((path, status, size))

    def answers(self):
        with self.lock:
            return list(self.sent)


class Site:
    """The site served in a thread; it can stop (the network gone) and start again on the
    same address."""

    def __init__(self, folder, port=0):
        self.folder = folder
        self.server = SiteServer(folder, port)
        self.port = self.server.server_address[1]
        self.url = "http://127.0.0.1:%d/" % self.port
        self.sent = []
        self._run()

    def _run(self):
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def answers(self):
        return self.sent + self.server.answers()

    def stop(self):
        if self.server is None:
            return
        self.server.shutdown()
        self.server.close_connections()
        self.server.server_close()
        self.sent += self.server.answers()
        self.server = None

    def start(self, folder=None):
        """Serves again on the same address, `folder` in place of the old one if given (a
        new version published)."""
        self.folder = folder or self.folder
        if self.server is None:
            self.server = SiteServer(self.folder, self.port)
            self._run()


@contextlib.contextmanager
def serve(folder):
    """Serves `folder` on a free port of 127.0.0.1; yields the Site (its .url)."""
    site = Site(folder)
    try:
        yield site
    finally:
        site.stop()


def main():
    if len(sys.argv) < 2:
        print("usage: web_server.py SITE_FOLDER [PORT]", file=sys.stderr)
        return 2
    folder, port = sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8021
    server = SiteServer(folder, port, verbose=True)
    print("play: the game is at http://127.0.0.1:%d/ (Ctrl-C stops the server)" % port, flush=True)
    with contextlib.suppress(KeyboardInterrupt):
        server.serve_forever()
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
