// The top bar: the level clock per map and the clock prop's extra seconds, the numbers it shows
// by mode, and the bijou panel that opens the next map exactly once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/bars/GameTopLayer.h"
#include "game/bars/LevelBarsFixture.h"
#include "game/items/ValuableTable.h"
#include "game/particles/ParticleBijo.h"
#include "support/GameDataBuilders.h"

namespace {

// Enters a level, adds a top bar, changes the game data and calls dataChanged, then reads back the
// labels, the bijou panel and the timer that the bar redrew. Time moves only by stepped frames, 60
// to the second, so timer values can be checked to the frame. The fixture counts the level-end and
// map-unlock panels shown, which tells whether the bar acted, and how often. Bijoux are named by
// picture codes, which collect turns into the indexes the game data uses.
class GameTopLayerTest : public barstest::LevelBarsFixture {
 protected:
  GameTopLayer* makeTopBar(int gameMode = 0, int map = 0) {
    ov::Scene* scene = enterLevel(gameMode, map);
    GameTopLayer* bar = GameTopLayer::create();
    EXPECT_NE(bar, nullptr);
    if (bar != nullptr) scene->addChild(bar);
    return bar;
  }

  static void collect(int map, const std::vector<int>& codes) {
    for (int code : codes) ovtest::setJewelsCollected(map, {code - kFirstBijouCode});
  }

  // Looks at direct children only and tries the eight bijou codes on each. The prefix picks the
  // dim pictures ("bijou_dis_") or the lit ones ("bijou_nor_"), so the two can be counted apart on
  // the same panel.
  static int countChildren(const ov::Node* panel, const char* prefix) {
    int count = 0;
    for (const ov::Node* child : panel->getChildren())
      for (int code = 151; code <= 158; ++code)
        if (shows(child, prefix + std::to_string(code) + ".png")) ++count;
    return count;
  }
  // Sparkles have no frame name to look for, so they are told from the slot sprites by their type.
  static int sparkles(const ov::Node* panel) {
    int count = 0;
    for (const ov::Node* child : panel->getChildren())
      if (dynamic_cast<const ParticleBijo*>(child) != nullptr) ++count;
    return count;
  }
};

class TimeLimitTest : public GameTopLayerTest, public ::testing::WithParamInterface<int> {};

TEST_P(TimeLimitTest, TimerEmptiesOverTheMapsTimeLimitAndThenEndsTheLevel) {
  const int map = GetParam();
  // Seconds per map, indexed by map number.
  const int limits[] = {58, 54, 52, 50};
  GameTopLayer* bar = makeTopBar(0, map);
  ASSERT_NE(bar, nullptr);
  GameScene::getInstance();
  bar->startProgress();
  // Stops two frames short of the limit, then goes one past it. On map 0 that is frame 3478 and
  // then 3481 of 3480, which leaves a frame of slack for rounding on either side.
  steps(limits[map] * 60 - 2);
  EXPECT_GT(bar->getLevelTimer()->getPercentage(), 0.0f);
  EXPECT_EQ(levelEndShown_, 0);
  steps(3);
  EXPECT_EQ(bar->getLevelTimer()->getPercentage(), 0.0f);
  EXPECT_EQ(levelEndShown_, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryMap, TimeLimitTest, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "Map" + std::to_string(info.param);
                         });

TEST_F(GameTopLayerTest, FiveExtraSecondsWithTenLeftOnMapZeroRestartAtQuarterOverFifteen) {
  GameTopLayer* bar = makeTopBar(0, 0);
  ASSERT_NE(bar, nullptr);
  GameScene::getInstance();
  bar->startProgress();
  seconds(48.0f);
  // 48 of 58 seconds are gone, so 10 / 58 = 17.24 % is left.
  ASSERT_NEAR(bar->getLevelTimer()->getPercentage(), 17.24f, 0.01f);

  GameData* data = GameData::getInstance();
  data->extraTime = 5;
  data->dataChanged();
  // The bar takes the extra seconds and clears the field, so a later data change does not add them
  // again.
  EXPECT_EQ(data->extraTime, 0u);
  steps(1);
  // From 25 % (not 25.86: the start is truncated), emptying over 15 s.
  EXPECT_NEAR(bar->getLevelTimer()->getPercentage(), 25.0f * (1.0f - 1.0f / 900.0f), 0.001f);
  // With the step above this makes 898 of the 900 frames in 15 seconds; three more pass the end.
  steps(897);
  EXPECT_EQ(levelEndShown_, 0);
  steps(3);
  EXPECT_EQ(levelEndShown_, 1);
}

TEST_F(GameTopLayerTest, ExtraSecondsNearTheStartKeepTheBarFullForAWhile) {
  GameTopLayer* bar = makeTopBar(0, 0);
  ASSERT_NE(bar, nullptr);
  bar->startProgress();
  steps(60);
  GameData::getInstance()->extraTime = 5;
  GameData::getInstance()->dataChanged();
  // One second in, 57 + 5 = 62 seconds are left, which is 106 % of 58 after truncation. Emptying
  // over 62 seconds, that is still about 100.9 % after three seconds and 95.7 % after six, and the
  // timer shows no more than 100.
  seconds(3.0f);
  EXPECT_EQ(bar->getLevelTimer()->getPercentage(), 100.0f);
  seconds(3.0f);
  EXPECT_LT(bar->getLevelTimer()->getPercentage(), 100.0f);
}

TEST_F(GameTopLayerTest, DataChangeWithoutExtraTimeLeavesTheRunningTimerAlone) {
  GameTopLayer* bar = makeTopBar(0, 0);
  ASSERT_NE(bar, nullptr);
  bar->startProgress();
  steps(600);
  GameData::getInstance()->dataChanged();
  steps(1);
  // 601 of 3480 frames leave 82.73 %. A restart at the data change would have truncated the start
  // to 82 %, which this tolerance would catch.
  EXPECT_NEAR(bar->getLevelTimer()->getPercentage(), 100.0f * (1.0f - 601.0f / (60.0f * 58.0f)),
              0.001f);
}

TEST_F(GameTopLayerTest, PausedTimerStandsStillAndResetLayerStopsItFull) {
  GameTopLayer* bar = makeTopBar(0, 1);
  ASSERT_NE(bar, nullptr);
  bar->startProgress();
  steps(300);
  const float before = bar->getLevelTimer()->getPercentage();
  bar->pause();
  steps(300);
  EXPECT_EQ(bar->getLevelTimer()->getPercentage(), before);
  bar->resume();
  steps(1);
  EXPECT_LT(bar->getLevelTimer()->getPercentage(), before);

  bar->resetLayer();
  EXPECT_EQ(bar->getLevelTimer()->getPercentage(), 100.0f);
  // Ten more seconds show that the countdown is gone and not merely set back to full.
  steps(600);
  EXPECT_EQ(bar->getLevelTimer()->getPercentage(), 100.0f);
  EXPECT_EQ(bar->getLevelTimer()->getNumberOfRunningActions(), 0u);
}

TEST_F(GameTopLayerTest, ShowsTargetMoneyAndBijouxOutsideContest) {
  GameTopLayer* bar = makeTopBar(1, 0);
  ASSERT_NE(bar, nullptr);
  GameData* data = GameData::getInstance();
  EXPECT_EQ(bar->getTargetLabel()->getString(), "741");
  EXPECT_EQ(bar->getMoneyLabel()->getString(), "0");
  data->roundMoney = 250;
  data->dataChanged();
  EXPECT_EQ(bar->getMoneyLabel()->getString(), "250");
  EXPECT_EQ(bar->getSecondMoneyLabel(), nullptr);
  ASSERT_NE(bar->getBijouPanel(), nullptr);

  // Box centres on the row: target, money, bijoux, timer.
  const float row = 640.0f - 0.6f * bar->getBijouPanel()->getContentSize().height;
  // Labels sit inside their boxes, so the parent's position is the one compared. On a width of
  // 1136 the centres lie at an eighth, a third, two thirds and eight ninths.
  EXPECT_NEAR(bar->getTargetLabel()->getParent()->getPositionX(), 142.0f, 0.01f);
  EXPECT_NEAR(bar->getMoneyLabel()->getParent()->getPositionX(), 378.67f, 0.01f);
  EXPECT_NEAR(bar->getBijouPanel()->getPositionX(), 757.33f, 0.01f);
  EXPECT_NEAR(bar->getLevelTimer()->getParent()->getPositionX(), 1009.78f, 0.01f);
  EXPECT_EQ(bar->getBijouPanel()->getPositionY(), row);
}

TEST_F(GameTopLayerTest, ContestShowsTwoMoneyCountersAndTheTimerBetweenThem) {
  GameTopLayer* bar = makeTopBar(2, 0);
  ASSERT_NE(bar, nullptr);
  GameData* data = GameData::getInstance();
  data->roundMoney = 120;
  data->roundMoneySecond = 305;
  data->dataChanged();
  EXPECT_EQ(bar->getMoneyLabel()->getString(), "120");
  ASSERT_NE(bar->getSecondMoneyLabel(), nullptr);
  EXPECT_EQ(bar->getSecondMoneyLabel()->getString(), "305");
  EXPECT_EQ(bar->getTargetLabel(), nullptr);
  EXPECT_EQ(bar->getBijouPanel(), nullptr);
  // The second counter takes the place the timer has in the other modes, and the timer moves to
  // the middle, 1136 / 2 = 568.
  EXPECT_NEAR(bar->getMoneyLabel()->getParent()->getPositionX(), 142.0f, 0.01f);
  EXPECT_NEAR(bar->getSecondMoneyLabel()->getParent()->getPositionX(), 1009.78f, 0.01f);
  EXPECT_NEAR(bar->getLevelTimer()->getParent()->getPositionX(), 568.0f, 0.01f);
}

TEST_F(GameTopLayerTest, BijouSlotsLightUpByTheMapsOrderAndForeignBijouxDrawNothing) {
  GameTopLayer* bar = makeTopBar(0, 1);
  ASSERT_NE(bar, nullptr);
  ov::Sprite* panel = bar->getBijouPanel();
  EXPECT_EQ(countChildren(panel, "bijou_dis_"), 4);
  EXPECT_EQ(countChildren(panel, "bijou_nor_"), 0);
  EXPECT_EQ(bar->getBijouRank(156), 2);
  // A rank is the bijou's slot on this map, counted from 0; -1 means the map has no slot for it.
  EXPECT_EQ(bar->getBijouRank(154), -1);

  collect(1, {154, 156});
  GameData::getInstance()->dataChanged();
  // Lit pictures are added over the dim ones, so the dim count stays at four. Bijou 154 is
  // collected but has no slot on map 1, which leaves one lit picture.
  EXPECT_EQ(countChildren(panel, "bijou_dis_"), 4);
  ASSERT_EQ(countChildren(panel, "bijou_nor_"), 1);
  for (const ov::Node* child : panel->getChildren()) {
    if (!shows(child, "bijou_nor_156.png")) continue;
    // The place of slot 2 as fractions of the panel's size.
    EXPECT_NEAR(child->getPositionX(), 0.60689658f * panel->getContentSize().width, 0.01f);
    EXPECT_NEAR(child->getPositionY(), 0.55737704f * panel->getContentSize().height, 0.01f);
  }
}

// One starting state for the unlock test and whether the next map should open from it.
struct UnlockCase {
  const char* name;
  int gameMode;
  int map;
  std::vector<int> collected;
  // -1 is a locked map. Opening it sets 0, and a value such as 5 belongs to a map already open,
  // which must keep its progress.
  int nextMapProgress;
  bool unlocks;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of UnlockCase;
// failures then print the case's name instead of its raw bytes.
void PrintTo(const UnlockCase& c, std::ostream* out) {
  *out << c.name;
}

class MapUnlockTest : public GameTopLayerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(MapUnlockTest, FourBijouxOpenALockedNextMapOnceAndOnlyFromThisBar) {
  const UnlockCase& c = GetParam();
  GameScene* scene = GameScene::getInstance();
  GameData* data = GameData::getInstance();
  // Map 3 is the last one, so there is no next entry to set here or to read below.
  if (c.map < 3) ovtest::setMapProgress(c.map + 1, c.nextMapProgress);
  collect(c.map, c.collected);
  GameTopLayer* bar = makeTopBar(c.gameMode, c.map);
  ASSERT_NE(bar, nullptr);
  // The first change may open the map; the second must not open it again, so the counts below stay
  // at one.
  data->dataChanged();
  data->dataChanged();

  const int opened = c.unlocks ? 1 : 0;
  EXPECT_EQ(unlockShown_, opened);
  EXPECT_EQ(timesPlayed("bijio.wav"), opened);
  // Opening a map also pauses the level while the unlock panel is up.
  EXPECT_EQ(scene->getGameState(), c.unlocks ? GAME_PAUSED : GAME_RUNNING);
  if (c.map < 3) {
    EXPECT_EQ(data->mapProgress[c.map + 1], c.unlocks ? 0 : c.nextMapProgress);
  }
  if (bar->getBijouPanel() != nullptr) {
    // Later changes only redraw: the sparkles of the unlock went with the redraw.
    EXPECT_EQ(sparkles(bar->getBijouPanel()), 0);
  }
}

// The unlock goes by how many bijoux were collected, not by filled slots: on map 1 the codes 152,
// 153, 156 and the foreign 154 make four and open map 2. In a contest the same four that open map
// 1 from map 0 do nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapUnlockTest,
    ::testing::Values(UnlockCase{"AllFourOnMapZero", 0, 0, {151, 154, 155, 157}, -1, true},
                      UnlockCase{
                          "ForeignBijouCountsOnMapOne", 0, 1, {152, 153, 156, 154}, -1, true},
                      UnlockCase{"ThreeAreNotEnough", 0, 0, {151, 154, 155}, -1, false},
                      UnlockCase{"NextMapAlreadyOpen", 0, 0, {151, 154, 155, 157}, 5, false},
                      UnlockCase{"NothingBeyondTheLastMap", 0, 3, {153, 154, 155, 158}, -1, false},
                      UnlockCase{"NeverInContest", 2, 0, {151, 154, 155, 157}, -1, false}),
    [](const ::testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

TEST_F(GameTopLayerTest, UnlockSparklesOverEverySlotAndTheyGoWhenBurntOut) {
  GameScene::getInstance();
  GameTopLayer* bar = makeTopBar(0, 0);
  ASSERT_NE(bar, nullptr);
  collect(0, {151, 154, 155, 157});
  // One change only, since a second redraw would clear the sparkles before they are counted.
  GameData::getInstance()->dataChanged();
  ov::Sprite* panel = bar->getBijouPanel();
  EXPECT_EQ(sparkles(panel), 4);
  EXPECT_EQ(countChildren(panel, "bijou_nor_"), 4);
  seconds(2.0f);
  EXPECT_EQ(sparkles(panel), 0);
}

}  // namespace
