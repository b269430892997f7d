#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-test/ and runs every test. CTest's summary is the last thing printed.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOREVAULT_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
cmake --build build-test
# The web page for the browser tests, with the resources of the build above.
if command -v emcc >/dev/null; then
  OREVAULT_NATIVE_BUILD=build-test ./scripts/build-web.sh
else
  echo "No Emscripten on this machine: the web page is not built and its browser tests skip."
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A short run of every fuzz target (skipped without clang), before the suite so that CTest's
# summary stays the last thing printed.
./scripts/fuzz.sh 10
ctest --test-dir build-test --output-on-failure --timeout 600 -j "$(nproc)"
