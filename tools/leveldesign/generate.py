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
BUTTONS = rules.LEFT_COLUMN + 3
# Half the height of an animal's corridor, in window points.
LANE_HALF = 40
CART_TYPE = {0: 2, 1: 5, 2: 8, 3: 11}
DIAMOND_ANIMAL = {0: 1, 1: 4, 2: 7, 3: 10}
PLAIN_ANIMAL = {2: 6, 3: 9}


# A level whose set pieces find no room is laid out again from another draw, this many times.
ATTEMPTS = 12


class Unplaced(Exception):
    """A set piece of the description found no free spot."""


def placed(index, what):
    if index is None:
        raise Unplaced(what)
    return index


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
        self.guarded = set()  # indices of prizes behind a baffle or a heavy stone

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
        # An animal that starts on the field starts clear of the button columns; it only passes
        # under them on its walk.
        if code >= rules.ANIMAL_BASE and not rules.LEFT_COLUMN < wx < rules.RIGHT_COLUMN:
            return False
        # A contest's divider splits the field there.
        if code < rules.ANIMAL_BASE and (wx + w / 2 + GAP > rules.DIVIDER[0] and
                                         wx - w / 2 - GAP < rules.DIVIDER[1]):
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

    def remove(self, index):
        """Takes an item out; the marks of the ones after it follow them."""
        del self.items[index]
        self.fixed, self.anchored, self.guarded = (
            {i - 1 if i > index else i for i in kept if i != index}
            for kept in (self.fixed, self.anchored, self.guarded))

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
        self.guarded.add(prize_index)
        for distance in (52, 58, 66, 74):
            bx = px + (mx - px) / length * distance
            by = py + (my - py) / length * distance
            if self.free(baffle, bx, by):
                return self.add(baffle, bx, by, fixed=True)
        raise Unplaced("the baffle in front of item %d" % code)

    def prize_with(self, code, low, high, around, anchored=False):
        """A prize and what stands around it (`around(index)` places that): spots are tried
        until one leaves it room, as a lane or the divider may stand between a spot and the
        claw."""
        before = len(self.items)
        for _ in range(20):
            index = placed(self.put(code, low, high, fixed=not anchored), "item %d" % code)
            if anchored:
                self.anchored.add(index)
            try:
                around(index)
                return index
            except Unplaced:
                del self.items[before:]
                for kept in (self.fixed, self.anchored, self.guarded):
                    kept.difference_update(range(before, before + 64))
        raise Unplaced("room around item %d" % code)

    def guarded_put(self, code, low, high):
        """A prize with its baffle in front."""
        return self.prize_with(code, low, high, self.guard)

    def chain(self, valuables, second):
        """An explosive with valuables inside its blast, and maybe a second explosive it sets off."""
        for _ in range(40):
            at = placed(self.spot(2, 0.3, 1.0), "an explosive of a chain")
            ex, ey = at
            blast = (ex - BLAST_LOW, ey - BLAST_LOW, ex + BLAST_HIGH, ey + BLAST_HIGH)
            first = self.add(2, ex, ey, fixed=True)
            chained = []
            for code in valuables:
                for _ in range(60):
                    vx = self.rng.uniform(blast[0] - 10, blast[2] + 10)
                    vy = self.rng.uniform(blast[1] - 10, blast[3] + 10)
                    w, h = self.size(code)
                    inside = (vx - w / 2 < blast[2] and vx + w / 2 > blast[0] and
                              vy - h / 2 < blast[3] and vy + h / 2 > blast[1])
                    if inside and self.free(code, vx, vy):
                        chained.append(self.add(code, vx, vy))
                        self.anchored.add(chained[-1])
                        break
            blasts_again = not second
            if second:
                for _ in range(60):
                    sx = self.rng.uniform(ex - 70, ex + 95)
                    sy = self.rng.uniform(ey - 70, ey + 95)
                    if (sx - 22 < blast[2] and sx + 22 > blast[0] and sy - 24 < blast[3] and
                            sy + 24 > blast[1] and self.free(2, sx, sy)):
                        chained.append(self.add(2, sx, sy, fixed=True))
                        blasts_again = True
                        break
            if len(chained) >= 2 and blasts_again:
                return
            for index in sorted(chained + [first], reverse=True):
                del self.items[index]
                self.fixed.discard(index)
                self.anchored.discard(index)
        raise Unplaced("a chain of explosives")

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
        wy = placed(self.lane(), "a lane for animal %d" % code)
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
            else:
                raise Unplaced("animal %d" % code)
        if load is not None:
            for _ in range(80):
                wx = self.rng.uniform(EDGE, WINDOW_W - EDGE)
                if self.free(load, wx, wy, in_lane=True):
                    self.add(load, wx, wy, fixed=True)
                    return
            raise Unplaced("the load in the lane of animal %d" % code)


    def stones(self):
        """The stones of this level, heaviest first: the first map, where players learn the
        claw, keeps to the light ones; later maps bring the heavy ones from the ninth level."""
        if self.map == 0:
            return (5, 6)
        return (3, 4, 5, 6) if self.level > 8 else (4, 5, 6)

    def depth_y(self, depth):
        return FIELD_TOP - 20 - depth * (FIELD_TOP - FIELD_BOTTOM - 50)

    def row(self, codes):
        """A row of valuables across the field at one depth, evenly spaced."""
        depth = self.rng.uniform(0.15, 0.8)
        span = self.rng.uniform(420, 760)
        left = self.rng.uniform(EDGE + 10, WINDOW_W - EDGE - 10 - span)
        step = span / max(1, len(codes) - 1)
        laid = [self.place_near(code, left + i * step, self.depth_y(depth) + self.rng.uniform(-8, 8))
                for i, code in enumerate(codes)]
        self.enough(laid, "a row")

    def arc(self, codes):
        """Valuables on an arc around the claw: each is the same flight away."""
        radius = self.rng.uniform(200, 380)
        spread = self.rng.uniform(70, 110)
        start = self.rng.uniform(-spread / 2 - 10, -spread / 2 + 10)
        step = spread / max(1, len(codes) - 1)
        laid = []
        for i, code in enumerate(codes):
            angle = math.radians(start + i * step)
            laid.append(self.place_near(code, CLAW[0] - radius * math.sin(angle),
                                        CLAW[1] - radius * math.cos(angle)))
        self.enough(laid, "an arc")

    @staticmethod
    def enough(laid, what):
        """A row or an arc still reads as one with all but one or two of its items."""
        if sum(index is not None for index in laid) < max(3, len(laid) - 2):
            raise Unplaced(what)

    def place_near(self, code, wx, wy, fixed=False):
        """The item at the place, or as close to it as there is room; None when nowhere near."""
        for reach in (0, 10, 20, 30):
            for _ in range(1 if reach == 0 else 8):
                x = wx + self.rng.uniform(-reach, reach)
                y = wy + self.rng.uniform(-reach, reach)
                if self.free(code, x, y):
                    return self.add(code, x, y, fixed)
        return None

    def flank(self, prize_index, codes, distance, side):
        """Items between a prize and the claw, off its line by `side` points either way."""
        code, x, y = self.items[prize_index]
        px, py = x * rules.SCALE_X, y * rules.SCALE_Y
        length = math.hypot(CLAW[0] - px, CLAW[1] - py)
        ux, uy = (CLAW[0] - px) / length, (CLAW[1] - py) / length
        walls = []
        for i, wall in enumerate(codes):
            offset = side * (1 if i % 2 == 0 else -1) if side else 0
            index = self.place_near(wall, px + ux * distance - uy * offset,
                                    py + uy * distance + ux * offset, fixed=True)
            walls.append(placed(index, "stone %d beside item %d" % (wall, code)))
        return walls

    def pocket(self, prize):
        """A walled pocket: a valuable with a stone at each side of its line to the claw, so the
        shot must pass between them."""
        walls = [self.rng.choice((5, 6)), self.rng.choice(self.stones()[1:])]
        self.prize_with(prize, 0.35, 0.9, lambda index: self.flank(index, walls, 60, 42))

    def vault(self, jewels):
        """A vault: jewels close together deep down, a baffle in front of them."""
        def close_by(first):
            _, x, y = self.items[first]
            for jewel in jewels[1:]:
                placed(self.place_near(jewel, x * rules.SCALE_X + self.rng.choice((-40, 40)),
                                       y * rules.SCALE_Y + self.rng.uniform(-14, 14), fixed=True),
                       "item %d of a vault" % jewel)
            self.guard(first)

        self.prize_with(jewels[0], 0.65, 1.0, close_by)

    def deep(self, treasure):
        """Deep treasure: the map's best find at the bottom under a heavy stone."""
        def cover(index):
            self.guarded.add(index)
            self.flank(index, [self.stones()[0]], 90, 0)

        self.prize_with(treasure, 0.88, 1.0, cover, anchored=True)

    def parade(self, types):
        """Animals walking one lane one after another, the first coming in from the side."""
        wy = placed(self.lane(), "the lane of a parade")
        side = self.rng.choice((rules.MIN_X, rules.MAX_X))
        self.items.append((rules.ANIMAL_BASE + types[0], side, int(round(wy / rules.SCALE_Y))))
        self.fixed.add(len(self.items) - 1)
        gap = self.rng.uniform(220, 300)
        for i, kind in enumerate(types[1:], 1):
            wx = (i * gap + 120) if side == rules.MIN_X else WINDOW_W - (i * gap + 120)
            code = rules.ANIMAL_BASE + kind
            if not self.free(code, wx, wy):
                raise Unplaced("walker %d of a parade" % code)
            self.add(code, wx, wy, fixed=True)


def palette(map_index):
    """The map's own valuables and treasures, cheapest first."""
    codes = dict(rules.MAP_VALUABLES[map_index])
    codes.update(rules.treasures(map_index))
    return sorted(codes, key=lambda c: (codes[c][0], codes[c][1]))


def value_of(layout, code):
    return rules.item_value(layout.map, code)


def tune_value(layout, goal):
    """Trades filler items along the map's palette, lightest first, until the field is worth about
    the goal: up while it is worth less, down while it is worth much more."""
    ladder = palette(layout.map) + [141]
    for _ in range(400):
        # A prize behind a baffle or a heavy stone is a prize for a better kit, not for the
        # goal of a new player's kit.
        value = rules.field_value(layout.map, [item for i, item in enumerate(layout.items)
                                               if i not in layout.guarded])
        up = value < goal
        if not up and value <= goal * 1.05:
            return
        movable = [i for i, (c, _, _) in enumerate(layout.items)
                   if i not in layout.fixed and c in ladder and
                   (ladder.index(c) + 1 < len(ladder) if up else ladder.index(c) > 0)]
        if not movable:
            return
        index = layout.rng.choice(movable)
        code, x, y = layout.items[index]
        new = ladder[ladder.index(code) + (1 if up else -1)]
        wx, wy = x * rules.SCALE_X, y * rules.SCALE_Y
        if layout.free(new, wx, wy, ignore={index}):
            layout.items[index] = (new, x, y)
        elif index not in layout.anchored:
            # Valuables of a motif or beside an explosive stay where they are.
            layout.remove(index)
            layout.put(new, 0.0, 1.0)
        else:
            layout.fixed.add(index)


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


MOTIFS = ("row", "arc", "pocket", "vault", "deep", "parade", "chain", "cart", "scatter")


def motifs_of(features):
    return [m for m in MOTIFS if features.get(m)]


def design(slot, count, ratio, features, sizes):
    """One layout from its description, laid out again from another draw while a set piece finds
    no room; the slot's name and the piece stop the generator when no draw gives it room."""
    for attempt in range(ATTEMPTS):
        try:
            return lay_out(slot, count, ratio, features, sizes, attempt)
        except Unplaced as problem:
            last = problem
    sys.exit("slot %d: no free spot for %s in %d draws" % (slot, last, ATTEMPTS))


def lay_out(slot, count, ratio, features, sizes, attempt):
    """The motifs, then the other set pieces, then scattered fillers up to the count, and the
    value traded to the goal."""
    rng = random.Random(slot * 7919 + 17 + 100003 * features.get("seed", 0) + 7777 * attempt)
    layout = Layout(slot, sizes, rng)
    m = layout.map
    own = palette(m)
    depth = layout.level / 22.0
    plain = PLAIN_ANIMAL.get(m, DIAMOND_ANIMAL[m])
    for _ in range(features.get("cart", 0)):
        layout.animal(CART_TYPE[m], 141 + rng.randrange(4))
    for _ in range(features.get("parade", 0)):
        size = 2 + rng.randrange(2)
        layout.parade([DIAMOND_ANIMAL[m]] + [plain if i % 2 == 0 else CART_TYPE[m]
                                             for i in range(size - 1)])
    for _ in range(features.get("dimon", 0)):
        layout.animal(DIAMOND_ANIMAL[m])
    for _ in range(features.get("walker", 0)):
        layout.animal(plain)
    jewels = [features["bijou"]] if "bijou" in features else []
    for _ in range(features.get("vault", 0)):
        layout.vault(jewels + [141 + rng.randrange(4) for _ in range(2 + rng.randrange(2))])
        jewels = []
    for code in jewels:
        if features.get("guardbijou"):
            layout.guarded_put(code, 0.55, 1.0)
        else:
            placed(layout.put(code, 0.55, 1.0, fixed=True), "jewel %d" % code)
    for _ in range(features.get("deep", 0)):
        layout.deep(101 + 10 * m)
    for _ in range(features.get("pocket", 0)):
        layout.pocket(rng.choice(own[-4:]))
    for name, motif in (("row", layout.row), ("arc", layout.arc)):
        for _ in range(features.get(name, 0)):
            before = len(layout.items)
            motif([rng.choice(own[:-3]) for _ in range(4 + rng.randrange(3))])
            layout.anchored.update(range(before, len(layout.items)))
    for _ in range(features.get("diamonds", 0)):
        placed(layout.put(141 + rng.randrange(4), 0.2 + 0.5 * depth, 1.0, fixed=True), "a diamond")
    prizes = [i for i, (c, _, _) in enumerate(layout.items) if 141 <= c <= 144]
    for prize in prizes[:features.get("baffle", 0)]:
        layout.guard(prize)
    for group in range(features.get("chain", 0)):
        picks = [rng.choice(own[2:]) for _ in range(2 + (group % 2))]
        layout.chain(picks, second=features.get("double", 0) > group)
    for _ in range(features.get("stones", 0)):
        placed(layout.put(rng.choice(layout.stones()[-2:] if layout.level <= 8 else layout.stones()),
                          0.35, 1.0, fixed=True), "a stone")
    for _ in range(features.get("bags", 0)):
        placed(layout.put(1, 0.3, 1.0, fixed=True), "a lucky bag")
    while len(layout.items) < count:
        before = len(layout.items)
        layout.put(rng.choice(own[:-2]), 0.0, 1.0)
        if len(layout.items) == before:
            break
    while len(layout.items) > rules.MAX_COUNT:
        spare = [i for i in range(len(layout.items))
                 if i not in layout.fixed | layout.anchored | layout.guarded]
        index = placed(spare[-1] if spare else None, "no more than %d items" % rules.MAX_COUNT)
        layout.remove(index)
    tune_value(layout, ratio * rules.target(slot))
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


def missing_pieces(map_index, features, items):
    """The set pieces of a description its layout lacks, counted by what they leave on the field:
    a baffle for each vault and guarded jewel, an explosive for each chain and second blast, a
    stone for each pocket wall, deep treasure and loose stone, the animals, bags and jewel."""
    codes = [code for code, _, _ in items]
    animals = [code - rules.ANIMAL_BASE for code in codes if code >= rules.ANIMAL_BASE]
    wanted = (
        ("baffles", sum(c in (7, 8) for c in codes),
         features.get("vault", 0) + features.get("guardbijou", 0) + features.get("baffle", 0)),
        ("explosives", codes.count(2), features.get("chain", 0) + features.get("double", 0)),
        ("stones", sum(c in (3, 4, 5, 6) for c in codes),
         2 * features.get("pocket", 0) + features.get("deep", 0) + features.get("stones", 0)),
        ("carts", animals.count(CART_TYPE[map_index]), features.get("cart", 0)),
        ("animals", len(animals), features.get("cart", 0) + 2 * features.get("parade", 0) +
         features.get("dimon", 0) + features.get("walker", 0)),
        ("lucky bags", codes.count(1), features.get("bags", 0)),
        ("jewels", codes.count(features["bijou"]) if "bijou" in features else 0,
         1 if "bijou" in features else 0),
    )
    return ["%d of %d %s" % (have, need, what) for what, have, need in wanted if have < need]


def check(layouts, sizes, designs):
    failures = 0
    for slot in range(rules.MAPS * rules.LEVELS_PER_MAP):
        if slot in rules.REFERENCE_SLOTS:
            continue
        for problem in rules.problems(slot, layouts.get(slot, []), sizes):
            print("slot %d: %s" % (slot, problem))
            failures += 1
        if slot in designs:
            for missing in missing_pieces(slot // rules.LEVELS_PER_MAP, designs[slot][2],
                                          layouts.get(slot, [])):
                print("slot %d: the description's set pieces are missing: %s" % (slot, missing))
                failures += 1
        before = slot - 1
        if slot % rules.LEVELS_PER_MAP and before not in rules.REFERENCE_SLOTS:
            alike = rules.likeness(slot // rules.LEVELS_PER_MAP, layouts[before], layouts[slot])
            if alike > rules.ALIKE:
                print("slot %d: looks like slot %d (likeness %.2f)" % (slot, before, alike))
                failures += 1
    for map_index in range(rules.MAPS):
        used = set()
        for slot in range(map_index * rules.LEVELS_PER_MAP, (map_index + 1) * rules.LEVELS_PER_MAP):
            if slot in designs:
                used.update(motifs_of(designs[slot][2]))
        if len(used) < 5:
            print("map %d: only %d motifs (%s)" % (map_index, len(used), " ".join(sorted(used))))
            failures += 1
    return failures


def main():
    parser = argparse.ArgumentParser(description="Writes or checks the designed level layouts.")
    parser.add_argument("--res", required=True, help="the built resources folder (sprite sheets)")
    parser.add_argument("--check", action="store_true", help="only check the layouts file")
    args = parser.parse_args()
    rules.load_tables(args.res)
    sizes = rules.picture_sizes(args.res)
    if not sizes:
        sys.exit("no sprite sheets in %s" % args.res)
    designs = parse_description(DESCRIPTION)
    if not args.check:
        references = reference_blocks(LAYOUTS.read_text())
        blocks = []
        for slot in range(rules.MAPS * rules.LEVELS_PER_MAP):
            if slot in rules.REFERENCE_SLOTS:
                blocks.append(references[slot])
            else:
                blocks.append(block(slot, design(slot, *designs[slot], sizes)))
        LAYOUTS.write_text(HEADER + "\n" + "\n\n".join(blocks) + "\n")
    failures = check(rules.read_layouts(LAYOUTS), sizes, designs)
    print("%d problems" % failures)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
