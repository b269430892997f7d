// The places the designed levels keep, judged with the real pictures: nothing under the button
// columns or the bars, no picture covering another; animals walk in from off screen and may
// pass under the columns.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/field/GameSceneSheets.h"
#include "game/workshop/LayoutLimits.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/WorkshopLevels.h"
#include "support/CaseNames.h"
#include "support/EngineFixture.h"

namespace {

using workshoptest::firstLevelWith;

// Changes a designed level in one place and checks which layout rules it then breaks, and tests
// the limits on item codes and target money that go with them. Each place case edits the level
// through its function, and the full list of breaks is compared with the expected one. A break
// names its rule and, where items are to blame, their indexes in the level's list, so the order of
// the items matters to the expectations.
struct PlaceCase {
  const char* name;
  std::function<void(WorkshopLevel&)> change;
  std::vector<RuleBreak> expected;
};

void PrintTo(const PlaceCase& place, std::ostream* out) {
  *out << place.name;
}

// The engine fixture already brings the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base a second time.
class LayoutRulesTest : public ovtest::EngineFixture,
                        public ::testing::WithParamInterface<PlaceCase> {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The sheets have to be loaded before the test body judges the level by
    // LayoutRules::loadedPictures().
    GameSceneSheets::load({0, 0, 0});
  }
};

TEST_P(LayoutRulesTest, BreaksExactlyTheRulesOfItsPlaces) {
  const WorkshopLevel level = firstLevelWith(GetParam().change);
  // Whole lists are compared, so an additional break, a missing one or a different order fails the
  // case.
  EXPECT_EQ(LayoutRules::allBreaks(level, LayoutRules::loadedPictures()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, LayoutRulesTest,
    ::testing::Values(PlaceCase{"the designed level", [](WorkshopLevel&) {}, {}},
                      PlaceCase{"a stone under the left buttons",
                                [](WorkshopLevel& l) { l.items[1].x = 40; },
                                {{LayoutRule::UnderControls, 1}}},
                      PlaceCase{"gold under the right buttons",
                                [](WorkshopLevel& l) { l.items[3].x = 1000; },
                                {{LayoutRule::UnderControls, 3}}},
                      PlaceCase{"a valuable up among the bars",
                                [](WorkshopLevel& l) { l.items[6] = {3, 500, 498}; },
                                {{LayoutRule::UnderControls, 6}}},
                      PlaceCase{"two pictures on one place",
                                [](WorkshopLevel& l) {
                                  // Item 5 lands on item 4, and the pair is reported once, lower
                                  // index first.
                                  l.items[5] = {25, 322, 356};
                                },
                                {{LayoutRule::Overlaps, 4, 5}}},
                      PlaceCase{"two pictures just touching",
                                [](WorkshopLevel& l) {
                                  // Equal pictures 100 apart in height give no Overlaps break.
                                  // Replacing the whole list leaves just two items, which breaks
                                  // the rules on item count and target instead; those two breaks
                                  // name no item.
                                  l.items = {{24, 300, 200}, {24, 300, 300}};
                                },
                                {{LayoutRule::TooFewItems}, {LayoutRule::TargetAboveReach}}},
                      PlaceCase{"an animal walking in over a valuable's place",
                                [](WorkshopLevel& l) {
                                  // Starting at x -50, left of the screen, it breaks neither the
                                  // controls rule nor the overlap rule.
                                  l.items.push_back({251, -50, 192});
                                },
                                {}},
                      PlaceCase{"an animal passing under the buttons",
                                [](WorkshopLevel& l) {
                                  // The designed level has items 0 to 8, so the added one is index
                                  // 9. Its start at x 30 is on the screen and is reported, unlike
                                  // the start at -50 above.
                                  l.items.push_back({252, 30, 260});
                                },
                                {{LayoutRule::UnderControls, 9}}}),
    ovtest::CaseName());

TEST(LayoutLimitsTest, EachMapOffersItsOwnItemsBesideTheCommonOnes) {
  struct Membership {
    int map, code;
    bool belongs;
  };
  // Codes 24, 121, 154 and 252 are each tried on two maps and belong to just one of the two, so a
  // check that looked at the code alone would fail.
  const Membership cases[] = {
      {0, 24, true},   {1, 24, false},                                  // a map's own valuable
      {2, 121, true},  {3, 121, false},                                 // a map's own treasure
      {3, 3, true},    {3, 143, true},  {3, 2, true},    {3, 8, true},  // common to every map
      {0, 154, true},  {1, 154, false}, {3, 151, false},  // jewels; the last map has none
      {0, 250, false}, {0, 252, true},  {1, 253, false}, {2, 258, true},
      {3, 252, false}, {0, 9, false},   {0, 159, false}, {0, 262, false},
  };
  for (const Membership& one : cases)
    EXPECT_EQ(LayoutLimits::belongsToMap(one.map, one.code), one.belongs)
        << "map " << one.map << ", code " << one.code;
  // The list offered for a map and the membership check have to agree: a code that is offered but
  // then refused fails here.
  for (int map = 0; map < 4; ++map)
    for (const int code : LayoutLimits::codesOfMap(map))
      EXPECT_TRUE(LayoutLimits::belongsToMap(map, code)) << code;
}

TEST(LayoutLimitsTest, TheSuggestedTargetKeepsTheReachRule) {
  // The worths run from a very poor level to a very rich one, and the target has to stay a
  // multiple of 5 within both limits for each.
  for (const int worth : {300, 1235, 4000, 90000}) {
    const int target = LayoutLimits::suggestedTarget(worth);
    EXPECT_EQ(target % 5, 0);
    EXPECT_GE(target, kMinLayoutTarget);
    EXPECT_LE(target, kMaxLayoutTarget);
    // The reach is checked from a worth of 1000 up. For 300 only the step of 5 and the two limits
    // count, since the lower limit holds however little the level is worth.
    if (worth >= 1000) {
      EXPECT_LE(target, LayoutLimits::largestTarget(worth)) << worth;
    }
  }
}

}  // namespace
