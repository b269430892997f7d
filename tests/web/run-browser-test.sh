#!/usr/bin/env bash
# Runs one browser scenario against a web build: installs the driver (playwright-core, from the
# npm registry, pinned by this folder's lock file) into a cache once, serves the build on a free
# port of 127.0.0.1 and drives Debian's Chromium through it.
#
# Usage: run-browser-test.sh WEB_BUILD_DIR SCENARIO SHOTS_DIR
# Exit status 77 (skipped) when the machine lacks Chromium, Node.js or a web build toolchain.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_build=$1 scenario=$2 shots=$3
skip() {
  echo "SKIPPED: $*"
  exit 77
}

chromium=${OREVAULT_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] || skip "no Chromium on this machine (install Debian's chromium, or set OREVAULT_CHROMIUM)"
command -v node >/dev/null || skip "no Node.js on this machine"
command -v npm >/dev/null || skip "no npm on this machine"
if [ ! -f "$web_build/index.html" ]; then
  command -v emcc >/dev/null || skip "no Emscripten on this machine, so no web build to test"
  echo "no web build in $web_build: run scripts/build-web.sh first" >&2
  exit 1
fi

driver=${OREVAULT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orevault-web}/browser-driver
if ! cmp -s "$here/package-lock.json" "$driver/package-lock.json" 2>/dev/null ||
   [ ! -d "$driver/node_modules/playwright-core" ]; then
  mkdir -p "$driver"
  cp "$here/package.json" "$here/package-lock.json" "$driver/"
  (cd "$driver" && npm ci --no-audit --no-fund --loglevel=error)
fi

address_file=$(mktemp)
"$here/../../scripts/serve-web.sh" 0 "$web_build" >"$address_file" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$address_file"' EXIT
for _ in $(seq 100); do
  grep -q "http://" "$address_file" && break
  sleep 0.1
done
address=$(grep -o "http://[^ ]*" "$address_file" | head -1)
[ -n "$address" ] || { echo "the page server did not start" >&2; exit 1; }

mkdir -p "$shots"
NODE_PATH="$driver/node_modules" node "$here/browser-walk.js" "$chromium" "$address" \
  "$scenario" "$shots"
