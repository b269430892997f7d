#!/usr/bin/env bash
# Installs what is missing, builds the game (Release) into build/ and starts it.
# Arguments are passed to the game, e.g. ./play.sh --lang fr
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target orevault
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  if [ $# -eq 0 ]; then
    echo "No display found. Run the game headless, e.g. ./play.sh --headless --frames 240 --screenshot menu.png"
    exit 0
  fi
  if [[ " $* " != *" --headless "* ]]; then
    echo "No display found: the game runs headless." >&2
    exec build/orevault --headless "$@"
  fi
fi
exec build/orevault "$@"
