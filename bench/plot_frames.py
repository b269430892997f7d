#!/usr/bin/python3
"""Bar chart of frame time per case from orevault_bench's JSON output.

Usage: plot_frames.py RESULTS.json OUT.png
Takes the median rows when the run had repetitions, else the plain rows, and draws the
engine's frame beside its bare-SDL floor for every BM_Frame case, with the 8 ms aim.
"""
import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

AIM_MS = 8.0


def frame_rows(results):
    rows = [b for b in results["benchmarks"] if b["name"].startswith("BM_Frame/")]
    medians = [b for b in rows if b.get("aggregate_name") == "median"]
    return medians or [b for b in rows if b.get("run_type") == "iteration"]


def case_name(row):
    return row["name"].split("/")[1]


def main(results_path, out_path):
    with open(results_path) as f:
        results = json.load(f)
    rows = frame_rows(results)
    names = [case_name(r) for r in rows]
    engine = [r["engine_ms"] for r in rows]
    floor = [r["floor_ms"] for r in rows]
    ratios = [r["ratio"] for r in rows]
    top = max(AIM_MS, *engine, *floor) * 1.3
    width = 0.38
    xs = range(len(rows))
    fig, ax = plt.subplots(figsize=(7, 4))
    ax.bar([x - width / 2 for x in xs], engine, width, label="engine (update, visit, draw)")
    ax.bar([x + width / 2 for x in xs], floor, width, label="floor (bare SDL calls)")
    for x, e, fl, ratio in zip(xs, engine, floor, ratios):
        ax.text(x - width / 2, e, f"{e:.2f}", ha="center", va="bottom", fontsize=8)
        ax.text(x + width / 2, fl, f"{fl:.2f}", ha="center", va="bottom", fontsize=8)
        ax.text(x, max(e, fl) + 0.08 * top, f"ratio {ratio:.2f}", ha="center", fontsize=8)
    ax.axhline(AIM_MS, color="grey", linestyle="--", linewidth=1, label="8 ms aim")
    ax.set_xticks(list(xs), names)
    ax.set_ylabel("ms per frame (median)")
    ax.set_ylim(0, top)
    context = results.get("context", {})
    ax.set_title(f"Frame time per case, software renderer 1136x640 "
                 f"({context.get('num_cpus', '?')} CPUs)", fontsize=10)
    ax.legend(fontsize=8, loc="upper left")
    fig.tight_layout()
    fig.savefig(out_path, dpi=110)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
