#!/usr/bin/env bash
# Runs one browser scenario against a web build's served folder (dist/): installs the driver (playwright-core, from the
# npm registry, pinned by this folder's lock file) into a cache once, serves the build on a free
# port of 127.0.0.1 and drives Debian's Chromium through it.
#
# Usage: run-browser-test.sh WEB_BUILD_DIR SCENARIO SHOTS_DIR
# Exit status 77 (skipped) when the machine lacks Chromium, Node.js or a web build toolchain.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=page-session.sh
. "$here/page-session.sh"
web_build=$1 scenario=$2 shots=$3
skip() {
  echo "SKIPPED: $*"
  exit 77
}

chromium=${OREVAULT_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
[ -n "$chromium" ] || skip "no Chromium on this machine (install Debian's chromium, or set OREVAULT_CHROMIUM)"
command -v node >/dev/null || skip "no Node.js on this machine"
command -v npm >/dev/null || skip "no npm on this machine"
page=$web_build/dist
if [ ! -f "$page/index.html" ]; then
  command -v emcc >/dev/null || skip "no Emscripten on this machine, so no web build to test"
  echo "no web build in $web_build: run scripts/build-web.sh first" >&2
  exit 1
fi

install_browser_driver
serve_page "$page"

mkdir -p "$shots"
NODE_PATH="$driver/node_modules" node "$here/browser-walk.js" "$chromium" "$address" \
  "$scenario" "$shots"
