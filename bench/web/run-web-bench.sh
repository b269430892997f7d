#!/usr/bin/env bash
# Measures the web build (build-web/, from scripts/build-web.sh) in headless Chromium and writes
# bench/web/results.json (and the measured level's picture beside it). Not a test: run it by hand.
#
# Usage: bench/web/run-web-bench.sh [WEB_BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
web_build=$(realpath "${1:-$root/build-web}")
chromium=${OREVAULT_CHROMIUM:-$(command -v chromium)}
driver=${OREVAULT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orevault-web}/browser-driver
if [ ! -d "$driver/node_modules/playwright-core" ]; then
  mkdir -p "$driver"
  cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
fi
address_file=$(mktemp)
"$root/scripts/serve-web.sh" 0 "$web_build" >"$address_file" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$address_file"' EXIT
for _ in $(seq 100); do
  grep -q "http://" "$address_file" && break
  sleep 0.1
done
address=$(grep -o "http://[^ ]*" "$address_file" | head -1)
NODE_PATH="$driver/node_modules" node "$here/page-bench.js" "$chromium" "$address" "$web_build" \
  "$here/results.json"
