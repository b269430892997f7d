#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
# Arguments are passed to the game, e.g. ./play.sh --lang fr
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target orevault
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]]; then
  echo "No display found. To run headless: build/orevault --headless --frames 600 --screenshot shot.png"
  exit 0
fi
exec build/orevault "$@"
