#!/usr/bin/env python3
# Raises the field value of the designed levels the bot loses with a new player's set-up
# (vehicle 0, no props), and lays out afresh those already rich: regenerates, rebuilds and
# replays until they are won. The bot is never changed; only the description moves.
#
#   tune.py --build build-levels-rel [--rounds 6] [--jobs 6]
import argparse
import json
import re
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import rules

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
DESCRIPTION = HERE / "levels.design"
STEP = 0.35
CEILING = 3.2
SEEDS = (1, 2)


def won_share(program, slot):
    wins = 0
    for seed in SEEDS:
        result = subprocess.run([program, "simulate", "--slot", str(slot), "--seed", str(seed),
                                 "--json"], capture_output=True, text=True, check=False)
        try:
            wins += json.loads(result.stdout.strip().splitlines()[-1])["won"]
        except (ValueError, IndexError, KeyError):
            pass
    return wins / len(SEEDS)


def retune(slots):
    """More value on each losing level; one that is rich already is laid out afresh instead."""
    text = DESCRIPTION.read_text().splitlines()
    for i, line in enumerate(text):
        match = re.match(r"^(\d+)\s+(\d+)\s+([\d.]+)\s*(.*)$", line)
        if not match or int(match.group(1)) not in slots:
            continue
        ratio = float(match.group(3))
        features = match.group(4).split()
        if ratio + STEP <= CEILING:
            ratio += STEP
        else:
            seeds = [w for w in features if w.startswith("seed=")]
            seed = int(seeds[0].split("=")[1]) + 1 if seeds else 1
            features = [w for w in features if not w.startswith("seed=")] + ["seed=%d" % seed]
        text[i] = "%-3s %-3s %-5s %s" % (match.group(1), match.group(2), round(ratio, 2),
                                         " ".join(features))
    DESCRIPTION.write_text("\n".join(text) + "\n")


def main():
    parser = argparse.ArgumentParser(description="Retunes the designed levels a new player loses.")
    parser.add_argument("--build", required=True, help="a Release build folder")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--jobs", type=int, default=6)
    args = parser.parse_args()
    build = Path(args.build).resolve()
    program = str(build / "orevault")
    designed = [s for s in range(rules.MAPS * rules.LEVELS_PER_MAP) if s not in rules.REFERENCE_SLOTS]
    for round_number in range(args.rounds):
        subprocess.run(["python3", str(HERE / "generate.py"), "--res", str(build / "res")],
                       check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "orevault", "-j",
                        str(args.jobs)], check=True, capture_output=True)
        with ThreadPoolExecutor(args.jobs) as pool:
            shares = dict(zip(designed, pool.map(lambda s: won_share(program, s), designed)))
        losing = [s for s in designed if shares[s] < 1.0]
        print("round %d: %d designed levels lost: %s" % (round_number, len(losing), losing))
        # The description only moves when a round follows, so it always matches the layouts.
        if not losing or round_number + 1 == args.rounds:
            return
        retune(set(losing))


if __name__ == "__main__":
    main()
