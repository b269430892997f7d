#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a while (default
# 60 s). Every input that crashes a reader, or keeps it busy longer than the per-input time
# limit (a hang), is kept in build-fuzz/crashes/; the run fails if any target found one. A
# target's dictionary tests/fuzz/<name>.dict, when there is one, guides its mutations. Without
# clang it says so and does nothing.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
# No single input of any reader needs more than a fraction of this.
input_seconds=5
# Inputs stay small but for the pictures: a few megabytes of one can hold gigabytes of
# compressed pixels, and faults of that kind only show in files that large.
default_max_len=65536
picture_max_len=$((16 * 1024 * 1024))

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ not found, fuzzing skipped"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DOREVAULT_FUZZ=ON -DOREVAULT_BUILD_TESTS=OFF \
  -DOREVAULT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_all -j "${JOBS:-$(nproc)}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/fuzz/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
mkdir -p build-fuzz/crashes
failed=()
for target in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="${target##*/fuzz_}"
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  # The committed seeds start the corpus; what a run learns stays in build-fuzz for the next.
  cp -n tests/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  max_len=$default_max_len
  if [ "$name" = picture ]; then
    python3 tests/fuzz/large-picture-seeds.py "$corpus"
    max_len=$picture_max_len
  fi
  log="build-fuzz/fuzz_$name.log"
  options=(-max_total_time="$seconds" -timeout="$input_seconds" -max_len="$max_len"
           -rss_limit_mb=2048 -seed=1 -artifact_prefix="build-fuzz/crashes/$name-")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  if "$target" "${options[@]}" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $name clean, $(grep -o 'Done [0-9]* runs' "$log" | grep -o '[0-9]*') inputs"
  else
    echo "fuzz: $name FAILED, see $log and build-fuzz/crashes/"
    tail -30 "$log"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: crashes in ${failed[*]}"
  exit 1
fi
