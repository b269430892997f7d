#!/usr/bin/env python3
# Tunes the designed levels to the player model: plays each with a skilled player and a new
# player's kit (vehicle 0, no props), and moves the field value of its description until the
# median money over target lies on the curve each map should follow. The player model is never
# changed; only the description moves. Then regenerates, rebuilds and plays again.
#
#   tune.py --build build [--rounds 6] [--seeds 30] [--jobs 6] [--maps 0123]
import argparse
import json
import re
import statistics
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import rules

HERE = Path(__file__).resolve().parent
DESCRIPTION = HERE / "levels.design"
# The curve: a map starts at this median margin and falls evenly to its end; map 0 starts and
# ends higher so that a skilled player wins it throughout. Two levels of each map are breathers,
# a little above the one before them.
START = (2.2, 2.0, 2.0, 2.0)
END = (1.45, 1.05, 1.05, 1.05)
# A skilled player should win at least this often (a little above the aims, for the noise of
# fewer seeds); a level below it gets more value even when its margin is on the curve.
WIN_FLOOR = (0.8, 0.6, 0.6, 0.6)
WIN_STEP = 1.1
# The win floor never lifts a level's margin above this, nor one of a map's last third above
# the lower one: late levels stay tight even where the player loses them more often.
MARGIN_CAP = (2.3, 1.9)
# A level whose value is this high and still short gets one more item, up to the most a level
# may hold.
CROWDED_RATIO = 4.0
# A level whose value is this low and still too rich loses an item.
SPARSE_RATIO = 1.5
BREATHERS = (8, 15)
BREATHER_RISE = 0.06
# How far one round moves a level's value, and the values a description may hold.
DAMPING = 0.8
STEP_LIMITS = (0.75, 1.35)
RATIO_LIMITS = (1.3, 6.0)
CLOSE_ENOUGH = 0.025


def curve(slot):
    """The median margin a skilled player should reach on the designed level."""
    map_index, level = divmod(slot, rules.LEVELS_PER_MAP)
    last = rules.LEVELS_PER_MAP - 1
    linear = lambda l: START[map_index] - (START[map_index] - END[map_index]) * l / last
    if level in BREATHERS:
        return linear(level - 1) + BREATHER_RISE
    return linear(level)


def play(program, slot, seeds, player="skilled"):
    """(win rate, median margin) of `seeds` games of the slot."""
    result = subprocess.run([program, "simulate", "--slot", str(slot), "--games", str(seeds),
                             "--player", player, "--json"],
                            capture_output=True, text=True, check=False)
    games = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    if not games:
        return 0.0, 0.0
    margins = [g["money"] / g["target"] for g in games]
    return sum(g["won"] for g in games) / len(games), statistics.median(margins)


def short(slot, result):
    return result[0] < WIN_FLOOR[slot // rules.LEVELS_PER_MAP]


def off_curve(slot, results):
    result = results[slot]
    return abs(result[1] / curve(slot) - 1) > CLOSE_ENOUGH or short(slot, result)


def retune(measured, slots):
    """Moves each level's value towards its place on the curve, and up where it is lost too
    often."""
    text = DESCRIPTION.read_text().splitlines()
    for i, line in enumerate(text):
        match = re.match(r"^(\d+)\s+(\d+)\s+([\d.]+)\s*(.*)$", line)
        if not match or int(match.group(1)) not in slots:
            continue
        slot = int(match.group(1))
        margin = max(measured[slot][1], 0.05)
        step = (curve(slot) / margin) ** DAMPING
        late = slot % rules.LEVELS_PER_MAP >= 2 * rules.LEVELS_PER_MAP // 3
        if short(slot, measured[slot]) and margin < MARGIN_CAP[1 if late else 0]:
            step = max(step, WIN_STEP)
        step = min(max(step, STEP_LIMITS[0]), STEP_LIMITS[1])
        ratio = min(max(float(match.group(3)) * step, RATIO_LIMITS[0]), RATIO_LIMITS[1])
        count = int(match.group(2))
        if step > 1 and ratio >= CROWDED_RATIO and count < rules.MAX_COUNT:
            count += 1
        elif step < 1 and ratio <= SPARSE_RATIO and count > rules.MIN_COUNT + 2:
            count -= 1
        text[i] = "%-3s %-3s %-5s %s" % (match.group(1), count, round(ratio, 2), match.group(4))
    DESCRIPTION.write_text("\n".join(text) + "\n")


def main():
    parser = argparse.ArgumentParser(description="Tunes the designed levels to the player model.")
    parser.add_argument("--build", required=True, help="a Release build folder")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--seeds", type=int, default=30)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--maps", default="0123", help="the maps to tune, as digits")
    args = parser.parse_args()
    build = Path(args.build).resolve()
    program = str(build / "orevault")
    designed = [s for s in range(rules.MAPS * rules.LEVELS_PER_MAP)
                if s not in rules.REFERENCE_SLOTS and str(s // rules.LEVELS_PER_MAP) in args.maps]
    for round_number in range(args.rounds):
        subprocess.run(["python3", str(HERE / "generate.py"), "--res", str(build / "res")],
                       check=False)
        subprocess.run(["cmake", "--build", str(build), "--target", "orevault", "-j",
                        str(args.jobs)], check=True, capture_output=True)
        with ThreadPoolExecutor(args.jobs) as pool:
            results = dict(zip(designed, pool.map(lambda s: play(program, s, args.seeds), designed)))
        off = [s for s in designed if off_curve(s, results)]
        print("round %d: %d designed levels off the curve" % (round_number, len(off)))
        for slot in designed:
            print("  slot %2d: win %.2f, margin %.2f, curve %.2f" %
                  (slot, results[slot][0], results[slot][1], curve(slot)))
        # The description only moves when a round follows, so it always matches the layouts.
        if not off or round_number + 1 == args.rounds:
            return
        retune(results, set(off))


if __name__ == "__main__":
    main()
