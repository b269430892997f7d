#!/usr/bin/env bash
# Builds the game for the browser into build-web/ and puts the page together in build-web/dist/,
# the folder to serve (README names its files). The libraries come from Debian's source packages, built once
# into a cache (OREVAULT_WEB_CACHE, by default ~/.cache/orevault-web); the resources come from a
# native build of the resource generator (OREVAULT_NATIVE_BUILD, by default build/).
#
# Usage: scripts/build-web.sh        then scripts/serve-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cache=${OREVAULT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/orevault-web}
native=${OREVAULT_NATIVE_BUILD:-build}
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript tools use Debian's node packages (acorn), which a Node.js from
# elsewhere does not look for by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs

./scripts/web-libraries.sh "$cache"

# The resources: only the generator runs natively.
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$native" --target orevault_res -j "$jobs"

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$cache/prefix" -DCMAKE_FIND_ROOT_PATH="$cache/prefix" \
  -DOREVAULT_WEB_RES_DIR="$(realpath "$native")/res" >/dev/null
cmake --build build-web -j "$jobs"
echo "Built the web page into build-web/dist/; serve it with scripts/serve-web.sh"
