#!/usr/bin/env python3
"""The field-write check on a small tree of its own: every form of write it must find, and the
reads, const references and same-named fields of other objects it must let pass."""

import importlib.util
import pathlib
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from io import StringIO

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-field-writes.py"

HEADERS = {
    "src/data/GameData.h": """
class GameData {
  // Saved progress.
  WQEncryptData money = 200;
  std::array<WQEncryptData, 5> propCount{};

  // The level being played (never saved).
  WQEncryptData roundMoney = 0;
};
""",
    "src/data/WQGameData.h": """
  // Saved with the game data.
  bool soundOn = true;
""",
}

# (path, text, lines the check must report)
FILES = [
    ("src/ui/Writes.cpp", """void writes() {
  GameData* data = GameData::getInstance();
  data->money = 5;
  GameData::getInstance()->propCount[2] -= 1u;
  ++data->money;
  WQEncryptData& stock = data->propCount[3];
  for (WQEncryptData& each : data->propCount) each = 0;
  data->propCount.fill(0);
  auto& same = *GameData::getInstance();
  same.soundOn = false;
}
""", [3, 4, 5, 6, 7, 8, 10]),
    ("src/ui/Reads.cpp", """void reads(View& view) {
  GameData* data = GameData::getInstance();
  const WQEncryptData& stock = data->propCount[3];
  for (const WQEncryptData& each : data->propCount) use(each);
  if (data->money == 5) view.money = data->money;
  data->roundMoney = 7;  // a field of the level in play, not saved
  // data->money = 1; in a comment
  data->grantGold(5);
}
""", []),
    ("src/data/GameData.cpp", "void GameData::grantGold(int amount) { money += amount; }\n", []),
    ("tests/support/Builders.h", "inline void setGold(unsigned g) { GameData::getInstance()->money = g; }\n", []),
    ("tests/ui/PanelTest.cpp", "TEST(Panel, Gold) { data()->money = 9; }\n", [1]),
]


def load_check():
    spec = importlib.util.spec_from_file_location("check_field_writes", SCRIPT)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class FieldWriteCheckTest(unittest.TestCase):
    def test_reports_every_write_outside_the_data_layer_and_the_builders_and_nothing_else(self):
        check = load_check()
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            for path, text in list(HEADERS.items()) + [(p, t) for p, t, _ in FILES]:
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text)
            printed = StringIO()
            sys.argv = [str(SCRIPT), str(root)]
            with redirect_stdout(printed):
                status = check.main()
        reported = sorted((line.split(":")[0], int(line.split(":")[1]))
                          for line in printed.getvalue().splitlines() if line.count(":") >= 2)
        expected = sorted((path, number) for path, _, numbers in FILES for number in numbers)
        self.assertEqual(reported, expected, printed.getvalue())
        self.assertEqual(status, 1)


if __name__ == "__main__":
    unittest.main()
