#!/usr/bin/env bash
# Measures the web page (build-web/dist/, from scripts/build-web.sh) in headless Chromium and writes
# bench/web/results.json (and the measured level's picture beside it). Not a test: run it by hand.
#
# Usage: bench/web/run-web-bench.sh [WEB_BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
# shellcheck source=../../tests/web/page-session.sh
. "$root/tests/web/page-session.sh"
web_build=$(realpath "${1:-$root/build-web/dist}")
chromium=${OREVAULT_CHROMIUM:-$(command -v chromium)}
install_browser_driver
serve_page "$web_build"
NODE_PATH="$driver/node_modules" node "$here/page-bench.js" "$chromium" "$address" "$web_build" \
  "$here/results.json"
