#!/usr/bin/env bash
# The window benchmark: the busiest level co-op, the store, the level end bursts and the
# workshop's editor with its judge at work, played in a real window at 1136x640 and 1920x1080
# with each renderer, under an X server of its own (Xvfb, no window manager), each run repeated
# and the medians printed as one JSON document.
#   bench/window-bench.sh [BUILD_DIR]     (a Release build folder, default build/, built when missing)
# FRAMES (default 600) and REPEATS (default 5) change the length, CASES (default all four) the
# cases; CPUS (e.g. 2,3) pins the runs to those cores with taskset.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
frames="${FRAMES:-600}"
repeats="${REPEATS:-5}"
program="$build/bench/orevault_window_bench"

if [ ! -x "$program" ]; then
  "$root/scripts/install-deps.sh"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$build" -j 4 --target orevault_window_bench >&2
fi

# A display number of this run's own, away from the low ones sessions use.
display=$((500 + $$ % 400))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp -noreset 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done

pin=()
if [ -n "${CPUS:-}" ]; then pin=(taskset -c "$CPUS"); fi

runs="$(mktemp)"
play() {  # case renderer width height
  for _ in $(seq 1 "$repeats"); do
    DISPLAY=":$display" SDL_AUDIODRIVER=dummy "${pin[@]}" "$program" "$@" "$frames" >> "$runs"
  done
}
for case in ${CASES:-busiest_level store particles editor}; do
  for size in "1136 640" "1920 1080"; do
    # shellcheck disable=SC2086
    play "$case" auto $size
    chosen="$(tail -n 1 "$runs" | /usr/bin/python3 -c 'import json, sys; print(json.load(sys.stdin)["renderer"])')"
    other=gpu
    if [ "$chosen" = gpu ]; then other=software; fi
    # shellcheck disable=SC2086
    play "$case" "$other" $size
  done
done

/usr/bin/python3 - "$runs" "$repeats" <<'PY'
import json, os, statistics, sys
runs = [json.loads(line) for line in open(sys.argv[1]) if line.strip()]
groups = {}
for run in runs:
    groups.setdefault((run["case"], run["renderer"], run["width"], run["height"]), []).append(run)
medians = []
for (case, renderer, width, height), same in groups.items():
    median = {"case": case, "renderer": renderer, "width": width, "height": height,
              "frames": same[0]["frames"], "repeats": len(same)}
    for key in ("cpu_ms_per_frame", "step_p50_ms", "step_p95_ms", "step_p99_ms", "step_max_ms",
                "late_frames", "frames_over_33ms", "first_step_ms", "late_after_first",
                "peak_rss_mb", "allocations_per_frame"):
        median[key] = round(statistics.median(r[key] for r in same), 3)
    median["default"] = same[0]["default"]
    medians.append(median)
print(json.dumps({"load_average": os.getloadavg(), "runs": medians}, indent=2))
PY
rm -f "$runs"
