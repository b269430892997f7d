#!/usr/bin/env python3
# Reads the JSON of "orevault levels --json" and tells which of the levels' aims hold and which
# levels miss them:
#   - skilled player, basic kit: at least 0.8 on every designed level of map 0, at least 0.6 on
#     80 % of all designed levels; casual, basic: at least 0.6 on map 0's first five designed;
#   - expert, best kit: at least 0.95 everywhere designed; skilled, co-operative: at least 0.9;
#   - the curve: within each map the skilled median margin falls with the level (Spearman rho
#     at most -0.6), at most one designed level in five easier than the one before it, no
#     designed level of a map's last third above a median margin of 2.
#
#   orevault levels --json > report.json && aims.py report.json
import json
import sys

import rules


def ranks(values):
    order = sorted(range(len(values)), key=lambda i: values[i])
    result = [0.0] * len(values)
    i = 0
    while i < len(order):
        j = i
        while j + 1 < len(order) and values[order[j + 1]] == values[order[i]]:
            j += 1
        for k in range(i, j + 1):
            result[order[k]] = (i + j) / 2.0
        i = j + 1
    return result


def spearman(xs, ys):
    rx, ry = ranks(xs), ranks(ys)
    mx, my = sum(rx) / len(rx), sum(ry) / len(ry)
    cov = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    vx = sum((a - mx) ** 2 for a in rx) ** 0.5
    vy = sum((b - my) ** 2 for b in ry) ** 0.5
    return cov / (vx * vy) if vx and vy else 0.0


def main():
    report = {row["slot"]: row for row in json.load(open(sys.argv[1]))}
    designed = [s for s in sorted(report) if s not in rules.REFERENCE_SLOTS]
    misses = []

    def need(column, floor, slots, what):
        low = [s for s in slots if report[s]["win_" + column] < floor]
        print("%-46s %s" % (what, "holds" if not low else "misses: " + ", ".join(
            "%d (%.2f)" % (s, report[s]["win_" + column]) for s in low)))
        misses.extend(low)

    map0 = [s for s in designed if s < rules.LEVELS_PER_MAP]
    need("basic_skilled", 0.8, map0, "skilled, basic >= 0.8 on map 0")
    share = sum(report[s]["win_basic_skilled"] >= 0.6 for s in designed) / len(designed)
    print("%-46s %.0f %% of designed levels (aim 80 %%)" % ("skilled, basic >= 0.6", 100 * share))
    need("basic_casual", 0.6, map0[:5], "casual, basic >= 0.6 on map 0's first five")
    need("best_expert", 0.95, designed, "expert, best >= 0.95")
    need("coop_skilled", 0.9, designed, "skilled, coop >= 0.9")
    for m in range(rules.MAPS):
        slots = list(range(m * rules.LEVELS_PER_MAP, (m + 1) * rules.LEVELS_PER_MAP))
        mine = [s for s in slots if s in designed]
        margins = [report[s]["margin_basic_skilled"] for s in mine]
        rho = spearman([s % rules.LEVELS_PER_MAP for s in mine], margins)
        rho_all = spearman([s % rules.LEVELS_PER_MAP for s in slots],
                           [report[s]["margin_basic_skilled"] for s in slots])
        easier = [mine[i] for i in range(1, len(mine))
                  if report[mine[i]]["margin_basic_skilled"] > report[mine[i - 1]]["margin_basic_skilled"]]
        high = [s for s in mine if s % rules.LEVELS_PER_MAP >= 2 * rules.LEVELS_PER_MAP // 3 and
                report[s]["margin_basic_skilled"] > 2.0]
        print("map %d: rho %.2f (with the given rows %.2f), easier than the one before: %d of %d "
              "(%s), first three %s, last third above 2: %s" % (
                  m, rho, rho_all, len(easier), len(mine), " ".join(map(str, easier)),
                  " ".join("%.2f" % report[s]["margin_basic_skilled"] for s in slots[:3]),
                  " ".join(map(str, high)) or "none"))


if __name__ == "__main__":
    main()
