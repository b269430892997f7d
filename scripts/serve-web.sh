#!/usr/bin/env bash
# Serves the web page's folder (build-web/dist/, made by scripts/build-web.sh) on this machine
# only, and nothing beside it: no folder listings, no file outside it. Each file goes out with
# the type browsers insist on (application/wasm for the module) and, where the build left a
# brotli or gzip copy and the browser takes it, as that copy. Prints the address to open.
#
# Usage: scripts/serve-web.sh [PORT] [FOLDER]   (port 8080 by default; 0 takes a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
folder=${2:-build-web/dist}
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web: no $folder/index.html; build it first with scripts/build-web.sh" >&2
  exit 1
fi
exec python3 - "$port" "$folder" <<'PYTHON'
import http.server
import os
import sys
import urllib.parse

port, folder = int(sys.argv[1]), os.path.realpath(sys.argv[2])
TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# The copies the build may leave beside a file, best first: (suffix, encoding).
ENCODINGS = [(".br", "br"), (".gz", "gzip")]


def accepted(header):
    """The encodings an Accept-Encoding header takes (those it gives a weight of 0 excluded)."""
    taken = set()
    for part in header.split(","):
        name, _, weight = part.strip().partition(";q=")
        try:
            if not weight or float(weight) > 0:
                taken.add(name.strip().lower())
        except ValueError:
            pass
    return taken


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.answer(with_body=True)

    def do_HEAD(self):
        self.answer(with_body=False)

    def answer(self, with_body):
        name = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)[1:] or "index.html"
        path = os.path.join(folder, name)
        kind = TYPES.get(os.path.splitext(name)[1])
        # Only the folder's own files of a known type: a name with a folder in it, a dot file or
        # a compressed copy asked for by name is no page file.
        if kind is None or "/" in name or "\\" in name or name.startswith(".") or \
                not os.path.isfile(path):
            self.send_error(404)
            return
        encoding = None
        taken = accepted(self.headers.get("Accept-Encoding", ""))
        for suffix, candidate in ENCODINGS:
            if candidate in taken and os.path.isfile(path + suffix):
                path, encoding = path + suffix, candidate
                break
        with open(path, "rb") as file:
            body = file.read()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # A rebuilt page is seen at once; the service worker keeps the files for offline visits.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        if with_body:
            self.wfile.write(body)

    def log_message(self, format, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
print(f"Serving {folder}/ at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
