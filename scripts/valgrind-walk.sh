#!/usr/bin/env bash
# Runs the end-to-end walk once under Valgrind, on a plain Debug build without sanitizers in
# build-valgrind/. The walk's own test writes the input script and starts the built game; both
# run under Valgrind, and any invalid read or write or use of an uninitialised value fails the
# run. Leaks are left to LeakSanitizer in the test build. Too slow for test.sh: run it by hand.
#   [JOBS=n] scripts/valgrind-walk.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-valgrind

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOREVAULT_SANITIZE=OFF \
  -DOREVAULT_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target orevault test_e2e-walk

logs="$build/valgrind-walk"
rm -rf "$logs"
mkdir -p "$logs"
options=(--error-exitcode=1 --errors-for-leak-kinds=none --track-origins=yes
         --trace-children=yes --log-file="$logs/%p.log")
# Noise from system libraries only; our own code is never suppressed.
suppressions=scripts/valgrind-walk.supp
if [ -f "$suppressions" ]; then options+=(--suppressions="$suppressions"); fi

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
started=$(date +%s)
status=0
valgrind "${options[@]}" "$build/tests/e2e-walk/test_e2e-walk" || status=$?
finished=$(date +%s)

errors=0
for log in "$logs"/*.log; do
  count=$(sed -n 's/.*ERROR SUMMARY: \([0-9]*\) errors.*/\1/p' "$log" | tail -n 1)
  errors=$((errors + ${count:-0}))
done
echo "valgrind-walk: $((finished - started)) s, $errors errors, logs in $logs/"
exit "$status"
