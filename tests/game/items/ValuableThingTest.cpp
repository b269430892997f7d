// The valuables table behind every catch, and what a valuable takes from its code.
#include <gtest/gtest.h>

#include <vector>

#include "ItemStage.h"
#include "engine/render/Sprite.h"
#include "game/items/ValuableTable.h"
#include "game/items/ValuableThing.h"

namespace {

// A table code and the whole row expected for it. The row is written as value, weight, kind, so
// {25, 250, ITEM_STONE} is a stone worth 25 that weighs 250.
struct CodeCase {
  int code;
  ValuableRow row;
};

TEST(ValuableTableTest, RowsOfEachFamilyHoldTheirValueWeightAndKind) {
  const std::vector<CodeCase> cases = {
      {1, {15, 40, ITEM_LUCKY_BAG}},   {2, {0, 0, ITEM_EXPLOSIVE}},
      {3, {25, 250, ITEM_STONE}},      {6, {10, 100, ITEM_STONE}},
      {7, {0, 0, ITEM_BAFFLE}},        {8, {0, 0, ITEM_BAFFLE}},
      {25, {300, 40, ITEM_VALUABLE}},  {46, {50, 200, ITEM_VALUABLE}},
      {67, {50, 100, ITEM_VALUABLE}},  {83, {20, 80, ITEM_VALUABLE}},
      {87, {150, 100, ITEM_VALUABLE}}, {101, {300, 200, ITEM_VALUABLE}},
      {114, {100, 60, ITEM_VALUABLE}}, {132, {250, 120, ITEM_VALUABLE}},
      {144, {600, 10, ITEM_DIAMOND}},  {151, {0, 10, ITEM_BIJOU}},
      {158, {0, 10, ITEM_BIJOU}},
  };
  // Rows are compared whole, so a wrong value, weight or kind each fails the case, and the printed
  // code tells which one.
  for (const CodeCase& c : cases) EXPECT_EQ(valuableRow(c.code), c.row) << "code " << c.code;
}

// The codes are the two ends of the table, samples from the gaps between the families (28 follows
// 27, 100 comes just before 101) and numbers outside it. A negative or too large code must give
// the same row as an unused one.
TEST(ValuableTableTest, CodesNoLevelUsesAndCodesOutOfRangeAreNotValuables) {
  for (int code : {0, 9, 20, 28, 40, 48, 70, 88, 100, 105, 135, 145, 150, 159, -1, 160, 1000}) {
    EXPECT_EQ(valuableRow(code), kNotAValuable) << "code " << code;
  }
}

TEST(ValuableTableTest, EveryCodeOfAKindRangeHasThatKind) {
  struct Range {
    int first, last, kind;
  };
  // Both ends of a range are included. Codes 1 and 2 are left out, since each is the only code of
  // its kind.
  const std::vector<Range> ranges = {
      {21, 27, ITEM_VALUABLE},   {41, 47, ITEM_VALUABLE},   {61, 69, ITEM_VALUABLE},
      {81, 87, ITEM_VALUABLE},   {101, 104, ITEM_VALUABLE}, {111, 114, ITEM_VALUABLE},
      {121, 124, ITEM_VALUABLE}, {131, 134, ITEM_VALUABLE}, {141, 144, ITEM_DIAMOND},
      {151, 158, ITEM_BIJOU},    {3, 6, ITEM_STONE},        {7, 8, ITEM_BAFFLE}};
  // Counts the codes walked through in the ranges: 64 with the list above, so 66 rows are expected
  // in the table.
  int used = 0;
  for (const Range& range : ranges) {
    for (int code = range.first; code <= range.last; ++code, ++used) {
      EXPECT_EQ(valuableRow(code).kind, range.kind) << "code " << code;
    }
  }
  // Counts again from the table's side. The loop above can't notice a row filled in outside the
  // ranges; this total can. A new code therefore needs a place in the ranges as well as in the
  // table.
  int valuables = 0;
  for (int code = 0; code < kValuableCodeCount; ++code) {
    if (valuableRow(code) != kNotAValuable) ++valuables;
  }
  EXPECT_EQ(valuables, used + 2);  // the ranges, the lucky bag and the explosive
}

TEST(ValuableTableTest, EachMapsTreasuresPayAndWeighTheSame) {
  // The treasures of a map start at 101 + 10 * map. With offset 2, code 102 is compared with 112,
  // 122 and 132.
  for (int offset = 1; offset <= 4; ++offset) {
    const ValuableRow map0 = valuableRow(100 + offset);
    for (int map = 1; map < 4; ++map) EXPECT_EQ(valuableRow(100 + 10 * map + offset), map0);
  }
}

class ValuableThingTest : public itemtest::ItemStage {};

TEST_F(ValuableThingTest, SetIndexShowsTheCodesPictureAndTakesItsRow) {
  // The picture has to be in the cache under the code's name before setIndex looks it up. Its
  // uneven size, 40 by 30, also shows swapped sides.
  addFrame("goods_24.png", 40, 30);
  ValuableThing* gold = ValuableThing::create();
  gold->setIndex(24);
  EXPECT_EQ(gold->index, 24);
  EXPECT_EQ(gold->value, 200);
  EXPECT_EQ(gold->weight, 40);
  EXPECT_EQ(gold->kind, ITEM_VALUABLE);
  EXPECT_EQ(gold->getSprite()->getSpriteFrame(),
            ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("goods_24.png"));
  EXPECT_EQ(gold->getSpriteContentSize(), ov::Size(40, 30));
  EXPECT_TRUE(gold->onMap);
  EXPECT_FALSE(gold->removed);
}

TEST_F(ValuableThingTest, AStoneTurnedIntoATreasureTakesTheTreasuresRow) {
  addFrame("goods_3.png", 60, 50);
  addFrame("goods_111.png", 44, 40);
  ValuableThing* stone = ValuableThing::create();
  stone->setIndex(3);
  // Adding 98 takes the stone codes 3 to 6 to 101 to 104, and 10 per map moves on to that map's
  // treasures: 3 + 98 + 10 = 111. The second setIndex must replace everything the first one set,
  // picture size included.
  stone->setIndex(3 + 98 + 10 * 1);
  EXPECT_EQ(stone->index, 111);
  EXPECT_EQ(stone->value, 300);
  EXPECT_EQ(stone->weight, 200);
  EXPECT_EQ(stone->kind, ITEM_VALUABLE);
  EXPECT_EQ(stone->getSpriteContentSize(), ov::Size(44, 40));
}

}  // namespace
