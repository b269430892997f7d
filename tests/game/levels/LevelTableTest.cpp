// The layouts file: the built-in data carries the reference rows exactly, and a damaged file is
// refused with a message that names the slot and line.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/levels/LevelData.h"
#include "game/levels/LevelTable.h"

namespace {

using Item = std::tuple<int, float, float>;

// Copies a slot's items in file order into tuples, so that a whole layout can be compared with one
// EXPECT_EQ; a changed order fails just as a changed place does.
std::vector<Item> itemsOf(const LevelTable& table, int slot) {
  std::vector<Item> items;
  const auto s = static_cast<std::size_t>(slot);
  // The slot's count bounds the loop, so whatever the arrays hold past it is neither read nor
  // compared.
  for (std::size_t i = 0; i < static_cast<std::size_t>(table.levelItemCount[s]); ++i)
    items.emplace_back(table.levelItemCode[s][i], table.levelItemPos[s][i].x,
                       table.levelItemPos[s][i].y);
  return items;
}

// A valid file of 92 one-item slots, with `replace` put in place of the line at `lineIndex`.
std::string fileWith(int lineIndex = -1, const std::string& replace = "") {
  std::vector<std::string> lines;
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    lines.push_back("slot " + std::to_string(slot) + " map " + std::to_string(slot / 23) +
                    " level " + std::to_string(slot % 23) + " count 1");
    lines.push_back("24 100 200");
  }
  // The default of -1 leaves the file valid. Other indexes must stay below 184, two lines for each
  // of the 92 slots.
  if (lineIndex >= 0) lines[static_cast<std::size_t>(lineIndex)] = replace;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(LevelTableTest, BuiltInLayoutsParse) {
  LevelTable table;
  std::string error;
  // Stops the test on a refused file, because the counts below mean nothing unless the table was
  // filled.
  ASSERT_TRUE(LevelTable::parse(LevelData::text(), table, error)) << error;
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    const int count = table.levelItemCount[static_cast<std::size_t>(slot)];
    EXPECT_GE(count, 7) << "slot " << slot;
    EXPECT_LE(count, 24) << "slot " << slot;
  }
}

// Four of the reference slots are spelled out item by item. Slot 74 is checked by its pattern and
// two of its places.
TEST(LevelTableTest, ReferenceRowsAreExact) {
  const LevelTable& table = LevelTable::builtIn();
  EXPECT_EQ(itemsOf(table, 0), (std::vector<Item>{{1, 640, 189},
                                                  {4, 135, 192},
                                                  {22, 667, 383},
                                                  {23, 836, 132},
                                                  {24, 322, 356},
                                                  {25, 497, 301},
                                                  {27, 115, 447},
                                                  {102, 861, 345},
                                                  {104, 365, 113}}));
  EXPECT_EQ(itemsOf(table, 3), (std::vector<Item>{{2, 556, 312},
                                                  {4, 664, 300},
                                                  {6, 754, 89},
                                                  {24, 405, 311},
                                                  {22, 830, 459},
                                                  {26, 140, 187},
                                                  {102, 180, 444},
                                                  {104, 510, 93},
                                                  {141, 371, 196},
                                                  {252, 883, 190}}));
  EXPECT_EQ(itemsOf(table, 29), (std::vector<Item>{{3, 390, 37},
                                                   {6, 808, 458},
                                                   {7, 659, 53},
                                                   {41, 674, 247},
                                                   {43, 887, 476},
                                                   {45, 512, 321},
                                                   {46, 195, 89},
                                                   {47, 815, 250},
                                                   {111, 343, 329},
                                                   {153, 152, 210},
                                                   {255, -50, 205}}));
  EXPECT_EQ(itemsOf(table, 91), (std::vector<Item>{{1, 749, 351},
                                                   {2, 667, 336},
                                                   {7, 374, 383},
                                                   {81, 665, 225},
                                                   {82, 860, 384},
                                                   {84, 110, 423},
                                                   {86, 555, 152},
                                                   {87, 243, 190},
                                                   {131, 818, 182},
                                                   {132, 74, 244},
                                                   {133, 401, 179},
                                                   {134, 287, 319}}));
  // The 24 items of slot 74 run through the codes 141 to 144 six times: item 0 is 141, item 3 is
  // 144 and item 4 is 141 again.
  const std::vector<Item> diamonds = itemsOf(table, 74);
  // The size has to hold before the fixed indexes below are read.
  ASSERT_EQ(diamonds.size(), 24u);
  for (std::size_t i = 0; i < diamonds.size(); ++i)
    EXPECT_EQ(std::get<0>(diamonds[i]), 141 + static_cast<int>(i % 4));
  EXPECT_EQ(diamonds[0], (Item{141, 519, 447}));
  EXPECT_EQ(diamonds[3], (Item{144, 506, 22}));
}

// Walks through all slots, the reference ones too, and accepts a code if it is common to the maps
// or falls in a range worked out from the slot's map. For map 2 these ranges are 61 to 69, 121 to
// 124 and the animals 256 to 258.
TEST(LevelTableTest, ProvisionalLayoutsKeepToTheirMap) {
  const LevelTable& table = LevelTable::builtIn();
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    const int map = slot / 23;
    for (const auto& [code, x, y] : itemsOf(table, slot)) {
      const bool common = code >= 1 && code <= 8;
      const bool own = (code >= 21 + 20 * map && code <= 29 + 20 * map) ||
                       (code >= 101 + 10 * map && code <= 104 + 10 * map);
      const bool diamond = code >= 141 && code <= 144;
      // Bijous are accepted on maps 0 to 2 only, and here any of them passes on any of those maps.
      const bool bijou = code >= 151 && code <= 158 && map <= 2;
      const bool animal = code >= 250 + 3 * map && code <= 252 + 3 * map;
      EXPECT_TRUE(common || own || diamond || bijou || animal) << "slot " << slot << " code "
                                                               << code;
      EXPECT_GE(y, 22) << "slot " << slot;
      EXPECT_LE(y, 498) << "slot " << slot;
      // Animals may start beside the field, as the one at x = -50 in slot 29 does, so only the
      // other items are held to its width. The height limits above apply to both.
      if (!animal) {
        EXPECT_TRUE(x >= 0 && x <= 1024) << "slot " << slot << " x " << x;
      }
    }
  }
}

// Each case damages one line of a valid file and expects the exact message, so rewording a message
// in the parser means changing it here too.
TEST(LevelTableTest, DamagedFilesNameSlotLineAndFault) {
  struct Case {
    int line;  // 0-based index of the line replaced
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {1, "24 100", "slot 0, line 2: expected \"code x y\""},
      {3, "999 100 200", "slot 1, line 4: unknown item code 999"},
      {3, "262 100 200", "slot 1, line 4: unknown item code 262"},
      {3, "9 100 200", "slot 1, line 4: unknown item code 9"},
      {3, "0 100 200", "slot 1, line 4: unknown item code 0"},
      {5, "24 abc 200", "slot 2, line 6: position abc 200 is not a number inside the field"},
      {5, "24 100 900", "slot 2, line 6: position 100 900 is not a number inside the field"},
      {2, "slot 1 map 0 level 1 count 0", "slot 1, line 3: count must be a number of at least 1"},
      {2, "slot 1 map 0 level 1 count 31", "slot 1, line 3: count 31 is more than 30"},
      {2, "slot 1 map 0 level 1 count 2", "slot 1, line 5: count 2 but 1 items"},
      {2, "slot 1 map 1 level 1 count 1", "slot 1, line 3: map and level must be 0 and 1"},
      {2, "slot 2 map 0 level 2 count 1", "slot 0, line 3: slot 2 out of order, slot 1 expected"},
      {2, "slots 1", "slot 0, line 3: more items than the count 1"},
      {0, "12 1 1", "line 1: an item before the first slot"},
  };
  for (const Case& c : cases) {
    LevelTable table;
    // A marker no file could produce, as a count may not pass 30. If parse wrote into the caller's
    // table before the whole file was accepted, slot 0 would hold 1 here, not 77.
    table.levelItemCount[0] = 77;
    std::string error;
    EXPECT_FALSE(LevelTable::parse(fileWith(c.line, c.text), table, error)) << c.text;
    EXPECT_EQ(error, c.message) << c.text;
    EXPECT_EQ(table.levelItemCount[0], 77) << "a refused file leaves the table as it was";
  }
}

// The one slot given is valid, so no single line is at fault and the shortage can only be found
// once the text ends. The message therefore names no slot or line.
TEST(LevelTableTest, MissingSlotsAreReportedAtTheEnd) {
  LevelTable table;
  std::string error;
  EXPECT_FALSE(LevelTable::parse("slot 0 map 0 level 0 count 1\n24 1 1\n", table, error));
  EXPECT_EQ(error, "end of file: 92 slots expected, 1 found");
}

TEST(LevelTableTest, CommentsBlankLinesAndCarriageReturnsAreIgnored) {
  std::string text = "# layouts\n\n" + fileWith();
  // The insert pushes the newline from at to at + 1, so the search goes on from at + 2. Starting
  // one earlier would find the same newline again and never end. The blank line becomes a lone
  // carriage return, which must still count as blank.
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.insert(at, "\r");
  LevelTable table;
  std::string error;
  ASSERT_TRUE(LevelTable::parse(text, table, error)) << error;
  // Slot 91 is the last, so its values show that the file was read to the end and that no carriage
  // return spoiled a number.
  EXPECT_EQ(table.levelItemCount[91], 1);
  EXPECT_EQ(table.levelItemPos[91][0], ov::Vec2(100, 200));
}

}  // namespace
