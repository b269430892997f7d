#!/usr/bin/env python3
# Writes the designed level blocks of data/levels/levels.txt from levels.design, keeping the
# reference slots as they stand, and checks every slot against the layout rules.
#
#   generate.py --res build-levels-rel/res            rewrite levels.txt from the description
#   generate.py --res build-levels-rel/res --check    only check the file as it is
import argparse
import math
import random
import sys
from pathlib import Path

import rules

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
LAYOUTS = ROOT / "data" / "levels" / "levels.txt"
DESCRIPTION = HERE / "levels.design"

# Where a single miner's claw hangs, in window points: a baffle goes between it and a prize,
# close enough to shield the whole prize, so no grazing shot seems to get past.
CLAW = (568, 515)
WINDOW_W, FIELD_TOP, FIELD_BOTTOM = 1136, 412, 20
# Free room kept around every picture, in window points.
GAP = 8
# Blast area of an explosion picture of 140 points: from 34 left/below to 64 right/above.
BLAST_LOW, BLAST_HIGH = 34, 64
# The prop buttons stand along both sides of the field; nothing lies under them.
EDGE = 110
BUTTONS = 85
# Half the height of an animal's corridor, in window points.
LANE_HALF = 40
CART_TYPE = {0: 2, 1: 5, 2: 8, 3: 11}
DIAMOND_ANIMAL = {0: 1, 1: 4, 2: 7, 3: 10}
PLAIN_ANIMAL = {2: 6, 3: 9}


class Layout:
    def __init__(self, slot, sizes, rng):
        self.slot = slot
        self.map = slot // rules.LEVELS_PER_MAP
        self.level = slot % rules.LEVELS_PER_MAP
        self.sizes = sizes
        self.rng = rng
        self.items = []  # (code, design x, design y)
        self.lanes = []  # window y of animal lanes
        self.fixed = set()  # indices the value tuning leaves alone
        self.anchored = set()  # indices the value tuning may change but never move

    def size(self, code):
        return self.sizes[rules.frame_name(code)]

    def free(self, code, wx, wy, ignore=(), in_lane=False):
        w, h = self.size(code)
        if wx - w / 2 < 2 or wx + w / 2 > WINDOW_W - 2:
            return False
        if wy - h / 2 < FIELD_BOTTOM or wy + h / 2 > FIELD_TOP + 10:
            return False
        # Walkers keep a clear corridor: a shot at one that misses should find nothing behind
        # it but the cart's own load.
        if code < rules.ANIMAL_BASE and (wx - w / 2 < BUTTONS or wx + w / 2 > WINDOW_W - BUTTONS):
            return False
        if code < rules.ANIMAL_BASE and not in_lane:
            for lane in self.lanes:
                if abs(wy - lane) < h / 2 + LANE_HALF:
                    return False
        box = (wx - w / 2 - GAP, wy - h / 2 - GAP, wx + w / 2 + GAP, wy + h / 2 + GAP)
        for index, (other, x, y) in enumerate(self.items):
            if index in ignore:
                continue
            if other >= rules.ANIMAL_BASE and not 0 <= x <= 1024:
                continue
            dx, dy = rules.overlap_depth(box, rules.window_box(other, x, y, self.sizes))
            if dx > 0 and dy > 0:
                return False
        return True

    def add(self, code, wx, wy, fixed=False):
        x = int(round(wx / rules.SCALE_X))
        y = int(round(wy / rules.SCALE_Y))
        x = max(0, min(1024, x)) if code < rules.ANIMAL_BASE or 0 <= x <= 1024 else x
        y = max(rules.MIN_Y, min(rules.MAX_Y, y))
        self.items.append((code, x, y))
        if fixed:
            self.fixed.add(len(self.items) - 1)
        return len(self.items) - 1

    def spot(self, code, low=0.0, high=1.0, tries=60, in_lane=False):
        """A free place, spread away from what lies there; depth 0 is the top, 1 the bottom."""
        best, best_room = None, -1.0
        for _ in range(tries):
            wx = self.rng.uniform(EDGE, WINDOW_W - EDGE)
            depth = self.rng.uniform(low, high)
            wy = FIELD_TOP - 20 - depth * (FIELD_TOP - FIELD_BOTTOM - 50)
            if not self.free(code, wx, wy, in_lane=in_lane):
                continue
            room = min([math.hypot(wx - x * rules.SCALE_X, wy - y * rules.SCALE_Y)
                        for c, x, y in self.items if c < rules.ANIMAL_BASE] + [400.0])
            if room > best_room:
                best, best_room = (wx, wy), room
        return best

    def put(self, code, low=0.0, high=1.0, fixed=False, tries=60, in_lane=False):
        at = self.spot(code, low, high, tries, in_lane)
        if at is None:
            at = self.spot(code, 0.0, 1.0, 400, in_lane)
        if at is None:
            return None
        return self.add(code, at[0], at[1], fixed)

    def guard(self, prize_index):
        """A baffle between a prize and the nearest miner, so a straight shot hits it first."""
        code, x, y = self.items[prize_index]
        px, py = x * rules.SCALE_X, y * rules.SCALE_Y
        mx, my = CLAW
        length = math.hypot(mx - px, my - py)
        baffle = 7 if self.rng.random() < 0.7 else 8
        for distance in (52, 58, 66, 74):
            bx = px + (mx - px) / length * distance
            by = py + (my - py) / length * distance
            if self.free(baffle, bx, by):
                return self.add(baffle, bx, by, fixed=True)
        return None

    def chain(self, valuables, second):
        """An explosive with valuables inside its blast, and maybe a second explosive it sets off."""
        for _ in range(40):
            at = self.spot(2, 0.3, 1.0)
            if at is None:
                return
            ex, ey = at
            blast = (ex - BLAST_LOW, ey - BLAST_LOW, ex + BLAST_HIGH, ey + BLAST_HIGH)
            first = self.add(2, ex, ey, fixed=True)
            placed = []
            for code in valuables:
                for _ in range(60):
                    vx = self.rng.uniform(blast[0] - 10, blast[2] + 10)
                    vy = self.rng.uniform(blast[1] - 10, blast[3] + 10)
                    w, h = self.size(code)
                    inside = (vx - w / 2 < blast[2] and vx + w / 2 > blast[0] and
                              vy - h / 2 < blast[3] and vy + h / 2 > blast[1])
                    if inside and self.free(code, vx, vy):
                        placed.append(self.add(code, vx, vy))
                        self.anchored.add(placed[-1])
                        break
            if second:
                for _ in range(60):
                    sx = self.rng.uniform(ex - 70, ex + 95)
                    sy = self.rng.uniform(ey - 70, ey + 95)
                    if (sx - 22 < blast[2] and sx + 22 > blast[0] and sy - 24 < blast[3] and
                            sy + 24 > blast[1] and self.free(2, sx, sy)):
                        placed.append(self.add(2, sx, sy, fixed=True))
                        break
            if len(placed) >= 2:
                return
            for index in sorted(placed + [first], reverse=True):
                del self.items[index]
                self.fixed.discard(index)
                self.anchored.discard(index)

    def lane(self):
        """A window y for a walking animal, clear of the other lanes."""
        for _ in range(200):
            wy = self.rng.uniform(70, 360)
            if all(abs(wy - other) > 2 * LANE_HALF for other in self.lanes) and all(
                    abs(wy - y * rules.SCALE_Y) > LANE_HALF + 30 for c, x, y in self.items):
                self.lanes.append(wy)
                return wy
        return None

    def animal(self, type_index, load=None):
        code = rules.ANIMAL_BASE + type_index
        wy = self.lane()
        if wy is None:
            return
        off = self.rng.random() < 0.6
        if off:
            x = self.rng.choice((rules.MIN_X, rules.MAX_X))
            self.items.append((code, x, int(round(wy / rules.SCALE_Y))))
            self.fixed.add(len(self.items) - 1)
        else:
            for _ in range(80):
                wx = self.rng.uniform(120, WINDOW_W - 120)
                if self.free(code, wx, wy):
                    self.add(code, wx, wy, fixed=True)
                    break
        if load is not None:
            for _ in range(80):
                wx = self.rng.uniform(EDGE, WINDOW_W - EDGE)
                if self.free(load, wx, wy, in_lane=True):
                    self.add(load, wx, wy, fixed=True)
                    return


def palette(map_index):
    """The map's own valuables and treasures, cheapest first."""
    codes = dict(rules.MAP_VALUABLES[map_index])
    codes.update(rules.treasures(map_index))
    return sorted(codes, key=lambda c: (codes[c][0], codes[c][1]))


def value_of(layout, code):
    return rules.item_value(layout.map, code)


def tune_value(layout, goal):
    """Trades filler items up the map's palette, lightest first, until the field is worth the goal."""
    codes = palette(layout.map)
    ladder = codes + [141]
    for _ in range(400):
        value = rules.field_value(layout.map, layout.items)
        if value >= goal:
            return
        movable = [i for i, (c, _, _) in enumerate(layout.items)
                   if i not in layout.fixed and c in ladder]
        if not movable:
            return
        index = layout.rng.choice(movable)
        code, x, y = layout.items[index]
        position = ladder.index(code) + 1
        if position >= len(ladder):
            continue
        new = ladder[position]
        wx, wy = x * rules.SCALE_X, y * rules.SCALE_Y
        if layout.free(new, wx, wy, ignore={index}):
            layout.items[index] = (new, x, y)
        elif index not in layout.anchored:
            # Valuables beside an explosive stay where the blast reaches them.
            del layout.items[index]
            layout.fixed = {i - 1 if i > index else i for i in layout.fixed}
            layout.anchored = {i - 1 if i > index else i for i in layout.anchored}
            layout.put(new, 0.0, 1.0)


def parse_description(path):
    designs = {}
    for line in Path(path).read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        slot, count, ratio = int(parts[0]), int(parts[1]), float(parts[2])
        features = {}
        for word in parts[3:]:
            name, _, amount = word.partition("=")
            features[name] = int(amount) if amount else 1
        designs[slot] = (count, ratio, features)
    return designs


def design(slot, count, ratio, features, sizes):
    """One layout from its description: first the set pieces, then fillers up to the count."""
    rng = random.Random(slot * 7919 + 17 + 100003 * features.get("seed", 0))
    layout = Layout(slot, sizes, rng)
    m = layout.map
    own = palette(m)
    depth = layout.level / 22.0
    for _ in range(features.get("cart", 0)):
        load = 141 + rng.randrange(4)
        layout.animal(CART_TYPE[m], load)
    for _ in range(features.get("dimon", 0)):
        layout.animal(DIAMOND_ANIMAL[m])
    for _ in range(features.get("walker", 0)):
        if m in PLAIN_ANIMAL:
            layout.animal(PLAIN_ANIMAL[m])
    for code in ([features["bijou"]] if "bijou" in features else []):
        index = layout.put(code, 0.55, 1.0, fixed=True)
        if features.get("guardbijou") and index is not None:
            layout.guard(index)
    # A few diamonds sink deeper level by level; a diamond rush is scattered over the whole
    # field, the diamond animals' corridors too, rather than pushed apart into rows.
    rush = features.get("diamonds", 0) > 4
    for _ in range(features.get("diamonds", 0)):
        layout.put(141 + rng.randrange(4), 0.0 if rush else 0.2 + 0.5 * depth, 1.0, fixed=True,
                   tries=3 if rush else 60, in_lane=rush)
    prizes = [i for i, (c, _, _) in enumerate(layout.items) if 141 <= c <= 144 or c >= 151 and c < 250]
    for prize in prizes[:features.get("baffle", 0)]:
        layout.guard(prize)
    for extra in range(features.get("baffle", 0) - len(prizes)):
        index = layout.put(own[-3 + extra % 3], 0.5, 1.0, fixed=True)
        if index is not None:
            layout.guard(index)
    for group in range(features.get("chain", 0)):
        picks = [rng.choice(own[2:]) for _ in range(2 + (group % 2))]
        layout.chain(picks, second=features.get("double", 0) > group)
    if features.get("heavy"):
        for code in (101 + 10 * m, 3 if rng.random() < 0.5 else 4)[:1 + features["heavy"]]:
            layout.put(code, 0.5, 1.0, fixed=code < 10)
    for _ in range(features.get("stones", 0)):
        layout.put(rng.choice((3, 4, 5, 6) if layout.level > 8 else (5, 6)), 0.35, 1.0, fixed=True)
    for _ in range(features.get("bags", 0)):
        layout.put(1, 0.3, 1.0, fixed=True)
    while len(layout.items) < count:
        code = rng.choice(own[:-2])
        before = len(layout.items)
        layout.put(code, 0.0, 1.0)
        if len(layout.items) == before:
            break
    goal = ratio * rules.target(slot)
    tune_value(layout, goal)
    rng.shuffle(layout.items)
    return layout.items


def block(slot, items):
    lines = ["slot %d map %d level %d count %d" % (slot, slot // rules.LEVELS_PER_MAP,
                                                   slot % rules.LEVELS_PER_MAP, len(items))]
    lines += ["%d %d %d" % item for item in items]
    return "\n".join(lines)


def reference_blocks(text):
    blocks, current = {}, None
    for line in text.splitlines():
        parts = line.split()
        if parts and parts[0] == "slot":
            current = int(parts[1])
            blocks[current] = [line]
        elif parts and not parts[0].startswith("#") and current is not None:
            blocks[current].append(line)
    return {slot: "\n".join(lines) for slot, lines in blocks.items() if slot in rules.REFERENCE_SLOTS}


HEADER = """# The 92 level layouts, one block per slot (slot = map x 23 + level).
#
# A block starts with "slot L map M level N count C" and is followed by C item lines
# "code x y". A code below 250 is a valuable code, a code of 250 or more an animal of type
# code - 250. Positions are in a 1024 x 768 design space, origin lower left, stretched to the
# window; x outside 0 to 1024 puts an animal just off screen, from where it walks in.
# Lines starting with # and blank lines are ignored.
#
# Slots 0, 3, 29, 74 and 91 are the reference layouts. The others are written by
# tools/leveldesign/generate.py from tools/leveldesign/levels.design; change the description
# and run the generator rather than editing those blocks by hand.
"""


def check(layouts, sizes):
    failures = 0
    for slot in range(rules.MAPS * rules.LEVELS_PER_MAP):
        if slot in rules.REFERENCE_SLOTS:
            continue
        for problem in rules.problems(slot, layouts.get(slot, []), sizes):
            print("slot %d: %s" % (slot, problem))
            failures += 1
    return failures


def main():
    parser = argparse.ArgumentParser(description="Writes or checks the designed level layouts.")
    parser.add_argument("--res", required=True, help="the built resources folder (sprite sheets)")
    parser.add_argument("--check", action="store_true", help="only check the layouts file")
    args = parser.parse_args()
    sizes = rules.picture_sizes(args.res)
    if not sizes:
        sys.exit("no sprite sheets in %s" % args.res)
    if not args.check:
        references = reference_blocks(LAYOUTS.read_text())
        designs = parse_description(DESCRIPTION)
        blocks = []
        for slot in range(rules.MAPS * rules.LEVELS_PER_MAP):
            if slot in rules.REFERENCE_SLOTS:
                blocks.append(references[slot])
            else:
                blocks.append(block(slot, design(slot, *designs[slot], sizes)))
        LAYOUTS.write_text(HEADER + "\n" + "\n\n".join(blocks) + "\n")
    failures = check(rules.read_layouts(LAYOUTS), sizes)
    print("%d problems" % failures)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
