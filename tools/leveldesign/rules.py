# The rules every designed layout keeps: codes of its map, counts, positions, overlaps and a
# field worth enough to reach the target. Shared by the generator and its --check.
import json
import re
import struct
from pathlib import Path

# The level targets come from the game's own table, so the two can never drift apart.
_TARGETS = (Path(__file__).resolve().parents[2] / "src/data/LevelTargets.h").read_text()


def _constant(name):
    return int(re.search(r"\b%s = (\d+);" % name, _TARGETS).group(1))


def _array(name):
    body = re.search(r"\b%s = \{(.*?)\};" % name, _TARGETS, re.S).group(1)
    return tuple(float(v) if "." in v else int(v)
                 for v in re.findall(r"\d+(?:\.\d+)?", re.sub(r"//.*", "", body)))


MAPS = _constant("kMapCount")
LEVELS_PER_MAP = _constant("kLevelsPerMap")
REFERENCE_SLOTS = (0, 3, 29, 74, 91)
TARGET_FACTOR = _array("targetFactor")
LEVEL_TARGET = _array("levelTarget")
MIN_COUNT, MAX_COUNT = 7, 24
MIN_X, MAX_X, MIN_Y, MAX_Y = -50, 1068, 22, 498
REACH_FACTOR = 1.3
ANIMAL_BASE = 250
# Design space to window points: the field is stretched to the 1136 x 640 window.
SCALE_X, SCALE_Y = 1136 / 1024, 640 / 768
# Pictures may overlap by this many window points in one direction: a sliver, not a cover.
SLIVER = 4
# The prop buttons stand in a column along each side of the field, the pause button at the lower
# right; nothing designed lies under them, except animals, which must pass under the columns on
# their walk. The bars and the miners take the window above the field's top.
LEFT_COLUMN, RIGHT_COLUMN = 85, 1136 - 85
FIELD_TOP = 440
# In a contest the divider's picture splits the field down the middle of the window: no valuable
# lies across it (animals walk over it).
DIVIDER = (1136 / 2 - 13, 1136 / 2 + 13)
# Two neighbouring levels are alike when their likeness (below) is above this.
ALIKE = 0.6

# code: (value, weight); lucky bags counted at their least, explosives and baffles at nothing.
# They and the animals (type: (name, value)) are the game's own table, which the build writes to
# <build>/tables/valuables.json; load_tables() reads it before any rule is asked.
COMMON, MAP_VALUABLES, TREASURE, DIAMONDS, ANIMALS = {}, (), (), {}, {}
BIJOUX_BY_MAP = ((151, 154, 155, 157), (152, 153, 156, 158), (151, 152, 156, 157), ())
# Types 0 and 3 are only the teaching panel's pictures; levels never use them.
UNUSED_ANIMAL_TYPES = (0, 3)


def load_tables(res_dir):
    """Reads the valuables and animals of the build whose resources are in res_dir."""
    global COMMON, MAP_VALUABLES, TREASURE, DIAMONDS, ANIMALS
    tables = json.loads((Path(res_dir).resolve().parent / "tables" / "valuables.json").read_text())
    rows = {int(code): (row["value"], row["weight"]) for code, row in tables["valuables"].items()}
    kinds = {int(code): row["kind"] for code, row in tables["valuables"].items()}
    COMMON = {c: row for c, row in rows.items() if c < 20}
    MAP_VALUABLES = tuple({c: row for c, row in rows.items() if 20 * (m + 1) < c < 20 * (m + 2)}
                          for m in range(MAPS))
    TREASURE = tuple(rows[101 + i] for i in range(4))
    DIAMONDS = {c: row for c, row in rows.items() if kinds[c] == "diamond"}
    ANIMALS = {t: (animal["name"], animal["value"]) for t, animal in enumerate(tables["animals"])}


def single(value):
    return struct.unpack("f", struct.pack("f", value))[0]


def target(slot):
    """The level's target as the game computes it: a single-precision product, truncated."""
    return int(single(single(TARGET_FACTOR[slot // LEVELS_PER_MAP]) * single(LEVEL_TARGET[slot])))


def treasures(map_index):
    return {101 + 10 * map_index + i: TREASURE[i] for i in range(4)}


def allowed_valuables(map_index):
    codes = dict(COMMON)
    codes.update(MAP_VALUABLES[map_index])
    codes.update(treasures(map_index))
    codes.update(DIAMONDS)
    codes.update({c: (0, 10) for c in BIJOUX_BY_MAP[map_index]})
    return codes


def allowed_animals(map_index):
    return [t for t in range(3 * map_index, 3 * map_index + 3) if t not in UNUSED_ANIMAL_TYPES]


def item_value(map_index, code):
    if code >= ANIMAL_BASE:
        return ANIMALS[code - ANIMAL_BASE][1]
    return allowed_valuables(map_index)[code][0]


def field_value(map_index, items):
    return sum(item_value(map_index, code) for code, _, _ in items)


def frame_name(code):
    if code >= ANIMAL_BASE:
        return ANIMALS[code - ANIMAL_BASE][0] + "_0_0.png"
    return "goods_%d.png" % code


def picture_sizes(res_dir):
    """The untrimmed size of every item picture, read from the generated sprite sheets."""
    sizes = {}
    pattern = re.compile(r"<key>([\w]+\.png)</key><dict>.*?<key>sourceSize</key>"
                         r"<string>\{(\d+),(\d+)\}</string>", re.S)
    for sheet in Path(res_dir).glob("*.plist"):
        for match in pattern.finditer(sheet.read_text()):
            sizes[match.group(1)] = (int(match.group(2)), int(match.group(3)))
    return sizes


def window_box(code, x, y, sizes):
    w, h = sizes[frame_name(code)]
    cx, cy = x * SCALE_X, y * SCALE_Y
    return (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)


def overlap_depth(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]), min(a[3], b[3]) - max(a[1], b[1])


def sort_of(map_index, code):
    """What a player tells apart at a glance: an animal, a jewel, a diamond, a stone, a bag,
    an explosive, a baffle, a treasure or one of the map's own valuables."""
    if code >= ANIMAL_BASE:
        return "animal"
    if code in range(151, 159):
        return "jewel"
    if code in DIAMONDS:
        return "diamond"
    if code in treasures(map_index):
        return "treasure"
    return {1: "bag", 2: "explosive", 3: "stone", 4: "stone", 5: "stone", 6: "stone",
            7: "baffle", 8: "baffle"}.get(code, "valuable")


def signature(map_index, items):
    """Where each sort of item lies: counts by sort and by region of the field (three bands
    across, three deep), scaled to length 1."""
    counts = {}
    for code, x, y in items:
        column = min(2, max(0, int(x / 1024 * 3)))
        band = min(2, max(0, int((y - MIN_Y) / (MAX_Y - MIN_Y) * 3)))
        key = (sort_of(map_index, code), column, band)
        counts[key] = counts.get(key, 0) + 1
    length = sum(v * v for v in counts.values()) ** 0.5 or 1.0
    return {k: v / length for k, v in counts.items()}


def likeness(map_index, a, b):
    """How alike two layouts look, 0 (nothing in common) to 1 (the same picture): the cosine of
    their signatures."""
    one, other = signature(map_index, a), signature(map_index, b)
    return sum(v * other.get(k, 0.0) for k, v in one.items())


def under_controls(code, x, y, sizes):
    """True when the picture lies under a button column or above the field."""
    if code >= ANIMAL_BASE and not 0 <= x <= 1024:
        return False
    left, bottom, right, top = window_box(code, x, y, sizes)
    if code < ANIMAL_BASE and (left < LEFT_COLUMN or right > RIGHT_COLUMN):
        return True
    if code >= ANIMAL_BASE and (x * SCALE_X < LEFT_COLUMN or x * SCALE_X > RIGHT_COLUMN):
        return True
    return top > FIELD_TOP


def across_divider(code, x, y, sizes):
    """True when a valuable's picture lies across the contest divider."""
    if code >= ANIMAL_BASE:
        return False
    left, _, right, _ = window_box(code, x, y, sizes)
    return right > DIVIDER[0] and left < DIVIDER[1]


def problems(slot, items, sizes):
    """Every rule a layout breaks, as sentences; empty for a good layout."""
    map_index = slot // LEVELS_PER_MAP
    found = []
    if not MIN_COUNT <= len(items) <= MAX_COUNT:
        found.append("count %d outside %d to %d" % (len(items), MIN_COUNT, MAX_COUNT))
    valuables = allowed_valuables(map_index)
    animals = allowed_animals(map_index)
    for code, x, y in items:
        if code >= ANIMAL_BASE:
            if code - ANIMAL_BASE not in animals:
                found.append("animal type %d is not of map %d" % (code - ANIMAL_BASE, map_index))
            if not (0 <= x <= 1024 or x in (MIN_X, MAX_X)):
                found.append("animal %d at x %d is neither on screen nor where it walks in" % (code, x))
        else:
            if code not in valuables:
                found.append("code %d does not belong on map %d" % (code, map_index))
            if not 0 <= x <= 1024:
                found.append("valuable %d off screen at x %d" % (code, x))
        if x != int(x) or y != int(y) or not (MIN_X <= x <= MAX_X and MIN_Y <= y <= MAX_Y):
            found.append("position %s %s outside the field" % (x, y))
    if sizes:
        for code, x, y in items:
            if under_controls(code, x, y, sizes):
                found.append("item %d at %d %d lies under a button column or the bars" % (code, x, y))
            if across_divider(code, x, y, sizes):
                found.append("item %d at %d %d lies across the contest divider" % (code, x, y))
        for i in range(len(items)):
            for j in range(i + 1, len(items)):
                a, b = items[i], items[j]
                if a[0] >= ANIMAL_BASE and not 0 <= a[1] <= 1024:
                    continue
                if b[0] >= ANIMAL_BASE and not 0 <= b[1] <= 1024:
                    continue
                dx, dy = overlap_depth(window_box(*a, sizes), window_box(*b, sizes))
                if dx > SLIVER and dy > SLIVER:
                    found.append("items %d (%d) and %d (%d) overlap by %.0f x %.0f" %
                                 (i, a[0], j, b[0], dx, dy))
    value = field_value(map_index, items)
    if value < REACH_FACTOR * target(slot):
        found.append("field worth %d, less than %.1f x target %d" % (value, REACH_FACTOR, target(slot)))
    return found


def read_layouts(path):
    """slot -> list of (code, x, y) from a layouts file."""
    layouts, current = {}, None
    for line in Path(path).read_text().splitlines():
        parts = line.split()
        if not parts or parts[0].startswith("#"):
            continue
        if parts[0] == "slot":
            current = int(parts[1])
            layouts[current] = []
        else:
            layouts[current].append((int(parts[0]), int(parts[1]), int(parts[2])))
    return layouts
