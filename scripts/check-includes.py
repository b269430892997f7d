#!/usr/bin/env python3
"""Holds the include order of src/: a folder includes only itself and the folders below it.

Every #include "..." under src/ names a path from src/. Its first folder must sit below the
including file's folder in LAYERS, or be that folder (folders on one floor, as the two programs,
never include each other); no file may reach itself again through its includes; and above
the engine no class (a header with its source) may reach itself again through the headers its
files include. Each offence is printed as file:line: what, and the exit
status is 1 when there is any.

Usage: check-includes.py [SRC_DIR]   (default: the src/ beside this script's folder)
"""

import pathlib
import re
import sys

# Lowest first, one floor a row. The toolchain's gap fillers stand beneath everything. The game reaches the screens and the app only through hook
# tables it owns; the desktop program and the web page both stand on what the host layer shares.
FLOORS = [["toolchain"], ["engine"], ["lib"], ["data"], ["ops"], ["platform"], ["game"], ["ui"], ["app"],
          ["host"], ["desktop", "web"]]
LAYERS = [name for floor in FLOORS for name in floor]
RANK = {name: rank for rank, floor in enumerate(FLOORS) for name in floor}
SOURCE_SUFFIXES = {".h", ".cpp", ".in"}
# Folders whose classes may use each other both ways (never their headers, though).
MUTUAL_BY_DESIGN = ("engine/", "game/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def module_of(path):
    """A header and its source are one module: the path without its suffix."""
    return str(pathlib.PurePosixPath(path).with_suffix("")).removesuffix(".h")


def read_includes(src):
    """Yields (file, line number, included path), file and path relative to src."""
    for file in sorted(src.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                yield relative, number, match.group(1)


def layer_problems(includes):
    for file, number, target in includes:
        source_layer = file.split("/")[0]
        target_layer = target.split("/")[0]
        if source_layer not in RANK:
            yield f"{file}:{number}: {file} lies outside the folders {', '.join(LAYERS)}"
        elif target_layer not in RANK:
            yield f"{file}:{number}: \"{target}\" is not a path from src/ into {', '.join(LAYERS)}"
        elif RANK[target_layer] > RANK[source_layer]:
            yield (f"{file}:{number}: {source_layer} includes \"{target}\" of {target_layer}, "
                   f"which sits above it")
        elif RANK[target_layer] == RANK[source_layer] and target_layer != source_layer:
            yield (f"{file}:{number}: {source_layer} includes \"{target}\" of {target_layer}, "
                   f"which stands beside it")


def find_loops(edges):
    """Yields (source, loop) for every edge source -> loop[0] that leads back to source, once per
    set of members."""

    def path_back(start, goal):
        stack, seen = [(start, [start])], {start}
        while stack:
            node, path = stack.pop()
            for following in sorted(edges.get(node, {})):
                if following == goal:
                    return path + [goal]
                if following not in seen:
                    seen.add(following)
                    stack.append((following, path + [following]))
        return None

    reported = set()
    for source in sorted(edges):
        for destination in sorted(edges[source]):
            loop = path_back(destination, source)
            if loop is None or frozenset(loop) in reported:
                continue
            reported.add(frozenset(loop))
            yield source, loop


def cycle_problems(includes, unit_of, applies):
    """Every include that closes a loop between units (files or modules) that applies() holds."""
    edges = {}
    for file, number, target in includes:
        source, destination = unit_of(file), unit_of(target)
        if source != destination and applies(file):
            edges.setdefault(source, {}).setdefault(destination, (file, number))
    for source, loop in find_loops(edges):
        file, number = edges[source][loop[0]]
        yield f"{file}:{number}: include cycle {' -> '.join([source] + loop)}"


def main():
    default_src = pathlib.Path(__file__).resolve().parent.parent / "src"
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default_src
    includes = list(read_includes(src))
    problems = [
        *layer_problems(includes),
        # Headers that include each other, anywhere.
        *cycle_problems(includes, lambda path: path, lambda file: True),
        # Classes whose files include each other's headers. The engine's node, scene and director
        # know each other by design, and so do the game scene and the parts of a level it owns
        # and that call it back as their level controller; elsewhere a class reaches up through
        # a hook it owns.
        *cycle_problems(includes, module_of, lambda file: not file.startswith(MUTUAL_BY_DESIGN)),
    ]
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"includes go one way: {' <- '.join('/'.join(floor) for floor in FLOORS)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
