#!/usr/bin/env python3
"""Holds that the saved fields of the game data change only through its verbs.

The saved fields are the members declared in the blocks of src/data/GameData.h and
src/data/WQGameData.h that a "// Saved ..." comment opens (up to the next blank line). No file
under src/ outside data/, and none under tests/ outside support/ (where the fixture ladder's
builders live), may assign one, step it with ++ or --, bind a non-const reference to it or fill
it; reading is free. A file's game data are reached through GameData::getInstance(), the tests'
data() and restartGameData(), or a name the file declares as a GameData pointer or reference or
sets from one of those. Each offence is printed as file:line: what, and the exit status is 1
when there is any.

Usage: check-field-writes.py [ROOT]   (default: the folder above this script's)
"""

import pathlib
import re
import sys

DECLARING_HEADERS = ["src/data/GameData.h", "src/data/WQGameData.h"]
# (folder, its parts that may write the fields): the data layer and the builders of the fixture
# ladder.
CHECKED = [("src", {"data"}), ("tests", {"support"})]
SOURCE_SUFFIXES = {".h", ".cpp"}

SAVED_BLOCK = re.compile(r"^\s*// Saved\b")
MEMBER = re.compile(r"(\w+)\s*(?:=[^=].*|\{.*\})?;\s*(?://.*)?$")
GAME_DATA_NAME = re.compile(
    r"\b(?:WQ)?GameData\s*(?:\*\s*const|\*|&)\s*(\w+)"
    r"|\b(\w+)\s*=\s*\*?\s*(?:GameData::getInstance|restartGameData|data)\(\)")
WORD = re.compile(r"\w+")
ACCESSORS = [r"GameData::getInstance\(\)", r"\bdata\(\)", r"\brestartGameData\(\)"]


def saved_fields(root):
    fields = set()
    for header in DECLARING_HEADERS:
        inside = False
        for line in (root / header).read_text(encoding="utf-8").splitlines():
            if SAVED_BLOCK.match(line):
                inside = True
            elif inside and not line.strip():
                inside = False
            elif inside:
                match = MEMBER.search(line)
                if match:
                    fields.add(match.group(1))
    return fields


def write_patterns(receiver, field):
    """The forms that change `field` of the game data `receiver` names."""
    reach = rf"{receiver}\s*(?:->|\.)\s*{field}\b(?:\s*\[[^\]]*\])*"
    return [
        (re.compile(rf"{reach}\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)"), "assigns"),
        (re.compile(rf"(?:\+\+|--)\s*{reach}|{reach}\s*(?:\+\+|--)"), "steps"),
        (re.compile(rf"\b(?!const\b)(?<!const )\w[\w:<>,\s]*&\s*\w+\s*[=:]\s*{reach}\s*[;)]"),
         "binds a reference to"),
        (re.compile(rf"{reach}\s*\.\s*fill\s*\(|std::(?:fill|swap)\s*\(\s*&?\s*{reach}"),
         "fills"),
    ]


def problems_in(file, relative, fields):
    text = file.read_text(encoding="utf-8")
    names = {name for match in GAME_DATA_NAME.finditer(text) for name in match.groups() if name}
    receivers = ACCESSORS + [rf"(?<![\w.>]){re.escape(name)}" for name in sorted(names)]
    receiver = "(?:" + "|".join(receivers) + ")"
    patterns = [(pattern, verb, field) for field in sorted(fields)
                for pattern, verb in write_patterns(receiver, field)]
    for number, line in enumerate(text.splitlines(), 1):
        code = line.split("//", 1)[0]
        named = fields.intersection(WORD.findall(code))
        for pattern, verb, field in patterns:
            if field in named and pattern.search(code):
                yield f"{relative}:{number}: {verb} the saved field {field}; call a GameData verb"
                break


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    fields = saved_fields(root)
    problems = []
    for folder, allowed in CHECKED:
        base = root / folder
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            relative = file.relative_to(root).as_posix()
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            if file.relative_to(base).parts[0] in allowed:
                continue
            problems.extend(problems_in(file, relative, fields))
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"the {len(fields)} saved fields change only through the verbs of the game data")
    return 0


if __name__ == "__main__":
    sys.exit(main())
