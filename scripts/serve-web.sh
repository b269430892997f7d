#!/usr/bin/env bash
# Serves the web build (build-web/, made by scripts/build-web.sh) on this machine only, with the
# types browsers insist on (application/wasm for the module), and prints the address to open.
#
# Usage: scripts/serve-web.sh [PORT] [FOLDER]   (port 8080 by default; 0 takes a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
folder=${2:-build-web}
if [ ! -f "$folder/index.html" ]; then
  echo "serve-web: no $folder/index.html; build it first with scripts/build-web.sh" >&2
  exit 1
fi
exec python3 - "$port" "$folder" <<'PYTHON'
import functools
import http.server
import sys

port, folder = int(sys.argv[1]), sys.argv[2]


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A rebuilt game is picked up on reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


server = http.server.ThreadingHTTPServer(
    ("127.0.0.1", port), functools.partial(Handler, directory=folder))
print(f"Serving {folder}/ at http://127.0.0.1:{server.server_address[1]}/ (Ctrl+C stops)",
      flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PYTHON
