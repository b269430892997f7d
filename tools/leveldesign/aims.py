#!/usr/bin/env python3
# Reads the JSON of "orevault levels --json" and tells, aim by aim, whether it holds and which
# levels miss it, each with its win rate and 95 % interval:
#   - skilled player, basic kit: at least 0.8 on every designed level of map 0, at least 0.6 on
#     85 % of all designed levels; casual, basic: at least 0.6 on map 0's first five designed;
#   - expert, best kit: at least 0.95 everywhere designed; skilled, co-operative: at least 0.9;
#   - the curve: within each map the Spearman rho of the skilled win rate against the level at
#     most -0.6 over all games and at most -0.4 over clear games alone;
#   - breathers on purpose: no designed level's skilled win rate above the one before it by more
#     than the two intervals allow (its interval wholly above the other's);
#   - the fog costs a skilled player at most 0.3 of win rate before a map's last third, and the
#     best kit's fan blows most of it away (both printed);
#   - no designed level before a map's last third asks more than half its field's worth.
#
#   orevault levels --json > report.json && aims.py report.json
# Exits 1 when an aim misses.
import json
import sys

import rules

SKILLED, CASUAL, EXPERT, COOP = "basic_skilled", "basic_casual", "best_expert", "coop_skilled"
LAST_THIRD = 2 * rules.LEVELS_PER_MAP // 3
FOG_COST = 0.3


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


class Aims:
    def __init__(self, report):
        self.report = report
        self.missed = 0

    def rate(self, slot, column):
        row = self.report[slot]
        low, high = row["ci_" + column]
        return "%d (%.2f, %.2f-%.2f)" % (slot, row["win_" + column], low, high)

    def tell(self, what, misses):
        self.missed += bool(misses)
        print("%-58s %s" % (what, "holds" if not misses else "MISSES: " + ", ".join(misses)))

    def floor(self, what, column, minimum, slots):
        self.tell(what, [self.rate(s, column) for s in slots
                         if self.report[s]["win_" + column] < minimum])


def main():
    report = {row["slot"]: row for row in json.load(open(sys.argv[1]))}
    designed = [s for s in sorted(report) if s not in rules.REFERENCE_SLOTS]
    aims = Aims(report)
    map0 = [s for s in designed if s < rules.LEVELS_PER_MAP]
    aims.floor("skilled, basic >= 0.8 on every designed map-0 level", SKILLED, 0.8, map0)
    low = [s for s in designed if report[s]["win_" + SKILLED] < 0.6]
    share = 1 - len(low) / len(designed)
    aims.tell("skilled, basic >= 0.6 on 85 %% of designed levels (%.0f %%)" % (100 * share),
              [] if share >= 0.85 else [aims.rate(s, SKILLED) for s in low])
    aims.floor("casual, basic >= 0.6 on map 0's first five designed", CASUAL, 0.6, map0[:5])
    aims.floor("expert, best >= 0.95", EXPERT, 0.95, designed)
    aims.floor("skilled, coop >= 0.9", COOP, 0.9, designed)

    for m in range(rules.MAPS):
        mine = [s for s in designed if s // rules.LEVELS_PER_MAP == m]
        levels = [s % rules.LEVELS_PER_MAP for s in mine]
        rho = spearman(levels, [report[s]["win_" + SKILLED] for s in mine])
        clear = [s for s in mine if report[s]["ci_clear_" + SKILLED] != [0, 1]]
        rho_clear = spearman([s % rules.LEVELS_PER_MAP for s in clear],
                             [report[s]["win_clear_" + SKILLED] for s in clear])
        aims.tell("map %d: rho of skilled win on level %.2f (aim <= -0.6)" % (m, rho),
                  [] if rho <= -0.6 else ["rho %.2f" % rho])
        aims.tell("map %d: the same over clear games %.2f (aim <= -0.4)" % (m, rho_clear),
                  [] if rho_clear <= -0.4 else ["rho %.2f" % rho_clear])
        aims.tell("map %d: no level easier than the one before beyond chance" % m,
                  ["%s after %s" % (aims.rate(b, SKILLED), aims.rate(a, SKILLED))
                   for a, b in zip(mine, mine[1:])
                   if report[b]["ci_" + SKILLED][0] > report[a]["ci_" + SKILLED][1]])
        early = [s for s in mine if s % rules.LEVELS_PER_MAP < LAST_THIRD]
        fogged = [s for s in early if report[s]["fog_share_" + SKILLED] > 0]
        costs = ["%d (clear %.2f, fog %.2f; best kit %.2f / %.2f)" % (
                     s, report[s]["win_clear_" + SKILLED], report[s]["win_fog_" + SKILLED],
                     report[s]["win_clear_" + EXPERT], report[s]["win_fog_" + EXPERT])
                 for s in fogged
                 if report[s]["win_clear_" + SKILLED] - report[s]["win_fog_" + SKILLED] > FOG_COST]
        aims.tell("map %d: fog costs skilled <= %.1f before the last third" % (m, FOG_COST), costs)
        if fogged:
            skilled = sum(report[s]["win_clear_" + SKILLED] - report[s]["win_fog_" + SKILLED]
                          for s in fogged) / len(fogged)
            best = sum(report[s]["win_clear_" + EXPERT] - report[s]["win_fog_" + EXPERT]
                       for s in fogged) / len(fogged)
            print("%-58s skilled basic %.2f, expert best kit %.2f" % (
                "map %d: mean fog cost before the last third" % m, skilled, best))
        aims.tell("map %d: no early target above half the field's worth" % m,
                  ["%d (%d of %d)" % (s, report[s]["target"], report[s]["field_value"])
                   for s in early if report[s]["target"] > report[s]["field_value"] / 2])
    return 1 if aims.missed else 0


if __name__ == "__main__":
    sys.exit(main())
