// The level grid: more than 80 points turns the page, a flick of more than 10 points between two
// moves cancels the tap on a button, the ends give by 3 points at most, and each button shows the
// level's state from the map's progress and the level's best result.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "app/LevelScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/MenuNavigator.h"
#include "support/CaseNames.h"
#include "support/GameDataBuilders.h"
#include "support/PictureCover.h"
#include "support/ScreenFixture.h"
#include "support/TouchInput.h"
#include "ui/levels/LevelButton.h"
#include "ui/levels/LevelMapLayer.h"
#include "ui/levels/StoreView.h"

namespace {

// An empty stretch of the first page, away from every button and the menu.
constexpr ov::Vec2 kOpenGround{560.0f, 30.0f};

// Tests call enter first: it fills layer_, which button and centreOf read. Levels are counted from
// zero here, pages from one.
class LevelGridTest : public screentest::ScreenFixture {
 protected:
  // Level selection of map 0 with the given highest open level.
  StoreView* enter(int progress) {
    // Only map 0 gets a progress, and both it and the chosen map are set before the scene is
    // shown. The number is the index of the highest open level, so 0 opens one level and 22 opens
    // 23.
    ovtest::setMapProgress({progress, -1, -1, -1});
    GameData::getInstance()->chooseMap(0);
    layer_ = layerOf<LevelMapLayer>(show<LevelScene>());
    // An EXPECT, because googletest's ASSERT macros can only be used in functions that return
    // void.
    EXPECT_NE(layer_, nullptr);
    // Drops the sounds of entering, so that timesPlayed counts only what the test itself causes.
    forgetSounds();
    return layer_->getGrid();
  }
  // Longer than the slowest settle.
  static void settle() { steps(30); }
  LevelButton* button(int level) const { return layer_->getGrid()->getItems()[level].get(); }
  // The centre moves with the content: one page forward takes 1136 from its x. Read it while the
  // grid is at rest when it serves as a reference.
  ov::Vec2 centreOf(int level) const { return button(level)->getPosition(); }

  LevelMapLayer* layer_ = nullptr;
};

// A drag of dx points, negative to the left and so towards the next page, and the page expected
// afterwards.
struct TurnCase {
  float dx;
  int pageAfter;
};

// googletest finds this by argument-dependent lookup and prints it for a failing case instead of
// the struct's raw bytes.
void PrintTo(const TurnCase& c, std::ostream* out) {
  *out << "drag " << c.dx;
}

class LevelGridTurnTest : public LevelGridTest, public ::testing::WithParamInterface<TurnCase> {};

// Leftward drags start on page 1 and rightward ones on page 2, so each case has a page to turn to.
// A drag of -81 goes from 1 to 2, while 80 stays on 2 and 81 goes back to 1.
TEST_P(LevelGridTurnTest, TurnsThePageOnlyForADragOfMoreThanEightyPoints) {
  StoreView* grid = enter(22);
  // Taken on page 1 before any drag; the resting places below are measured from it.
  const float restingX = centreOf(0).x;
  // From page 1 a drag to the right could only pull at the end, so these cases first move to page
  // 2.
  if (GetParam().dx > 0.0f) {
    drag(kOpenGround, -200.0f, 8.0f);
    settle();
    ASSERT_EQ(grid->getCurrentPage(), 2);
  }
  const int pageBefore = grid->getCurrentPage();
  drag(kOpenGround, GetParam().dx, 8.0f);
  settle();
  EXPECT_EQ(grid->getCurrentPage(), GetParam().pageAfter);
  // Whatever the drag, the content comes to rest on whole pages.
  EXPECT_FLOAT_EQ(centreOf(0).x, restingX - 1136.0f * static_cast<float>(GetParam().pageAfter - 1));
  // Ties the table to the limit itself: the page may differ exactly when the drag is longer than
  // 80 points. For 80 it is 2 before and after, and both sides are false.
  EXPECT_EQ(pageBefore != GetParam().pageAfter, std::abs(GetParam().dx) > 80.0f);
}

// Both directions are tried at 80 and at 81, the last length that stays and the first that turns.
INSTANTIATE_TEST_SUITE_P(Distances, LevelGridTurnTest,
                         ::testing::Values(TurnCase{-80.0f, 1}, TurnCase{-81.0f, 2},
                                           TurnCase{-400.0f, 2}, TurnCase{80.0f, 2},
                                           TurnCase{81.0f, 1}),
                         ovtest::CaseName());

// Page 1 is pulled to the right with the finger held down, then page 2 is dragged further left.
// Both pulls are well over 80 points, yet neither may change the page.
TEST_F(LevelGridTest, PullingPastEitherEndGivesThreePointsOnceAndSettlesBack) {
  StoreView* grid = enter(22);
  const float restingX = centreOf(0).x;
  dispatcher()->touchBegan(1, kOpenGround);
  // Twenty moves of 10 points each. If every move gave its own 3 points, the content would stand
  // 60 points off instead of 3.
  for (float x = 10.0f; x <= 200.0f; x += 10.0f) {
    dispatcher()->touchMoved(1, kOpenGround + ov::Vec2(x, 0.0f));
  }
  // Checked before the touch ends, because the release lets the content settle back.
  EXPECT_FLOAT_EQ(centreOf(0).x, restingX + StoreView::kBumpDistance);
  dispatcher()->touchEnded(1, kOpenGround + ov::Vec2(200.0f, 0.0f));
  settle();
  EXPECT_EQ(grid->getCurrentPage(), 1);
  EXPECT_FLOAT_EQ(centreOf(0).x, restingX);

  drag(kOpenGround, -300.0f, 10.0f);
  settle();
  ASSERT_EQ(grid->getCurrentPage(), 2);
  // The same drag that has just turned the page now meets the last one, so the content must end
  // one page width from the start, not two.
  drag(kOpenGround, -300.0f, 10.0f);
  settle();
  EXPECT_EQ(grid->getCurrentPage(), 2);
  EXPECT_FLOAT_EQ(centreOf(0).x, restingX - 1136.0f);
}

// A second touch interrupts the glide to page 2. If the grid took the halfway position for a
// resting place, the last check would find the content between two pages.
TEST_F(LevelGridTest, ATouchDuringASettleStillEndsOnWholePages) {
  StoreView* grid = enter(22);
  const float restingX = centreOf(0).x;
  dispatcher()->touchBegan(1, kOpenGround);
  for (float x = 10.0f; x <= 200.0f; x += 10.0f) {
    dispatcher()->touchMoved(1, kOpenGround - ov::Vec2(x, 0.0f));
  }
  // A touch held this long settles over the longest time, so the next touch comes mid-settle.
  std::this_thread::sleep_for(std::chrono::milliseconds(StoreView::kLongestQuickTouchMs + 50));
  dispatcher()->touchEnded(1, kOpenGround - ov::Vec2(200.0f, 0.0f));
  // Five steps out of the thirty that settle allows, so the content is still gliding when the next
  // drag begins.
  steps(5);
  // At 40 points this drag is too short to turn back, so page 2 must stand.
  drag(kOpenGround, 40.0f, 10.0f);
  settle();
  EXPECT_EQ(grid->getCurrentPage(), 2);
  EXPECT_FLOAT_EQ(centreOf(0).x, restingX - 1136.0f);
}

// One move of 11 points, just over the limit of 10, must release the button at once, while the
// finger is still down. The touch then ends without opening a level.
TEST_F(LevelGridTest, AFlickOnAButtonCancelsItsTap) {
  enter(22);
  dispatcher()->touchBegan(1, centreOf(0));
  EXPECT_TRUE(button(0)->isTouched());
  dispatcher()->touchMoved(1, centreOf(0) + ov::Vec2(11.0f, 0.0f));
  EXPECT_FALSE(button(0)->isTouched());
  dispatcher()->touchEnded(1, centreOf(0) + ov::Vec2(11.0f, 0.0f));
  settle();
  EXPECT_TRUE(screens_.empty());
}

// The counterpart of the flick: the drag covers 40 points, but no single move passes the limit of
// 10, so the tap survives. Being under 80, it turns no page either.
TEST_F(LevelGridTest, ASlowDragThatStartsOnAButtonStillOpensThatLevel) {
  enter(22);
  // Copied before the drag, since the button travels with the content.
  const ov::Vec2 start = centreOf(4);
  drag(start, 40.0f, 10.0f);
  ASSERT_EQ(screens_, std::vector<Screen>{Screen::Game});
  EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 4u);
  EXPECT_EQ(timesPlayed("button2.wav"), 1);
}

// The grid opens on page 1 whatever the progress. The highlight therefore stops at level 11 once
// the newest level lies beyond that page: 14 and 22 both give 11, while 0 gives 0.
TEST_F(LevelGridTest, OpensOnTheFirstPageWithTheKeysOnItsNewestOpenLevel) {
  struct Case {
    int progress;
    int start;
  };
  for (const Case c : {Case{0, 0}, Case{11, 11}, Case{14, 11}, Case{22, 11}}) {
    StoreView* grid = enter(c.progress);
    EXPECT_EQ(grid->getCurrentPage(), 1) << c.progress;
    // The first button's place in a layout 1024 wide, scaled to the window: 1136 * 262 / 1024 =
    // 290.6875.
    EXPECT_FLOAT_EQ(centreOf(0).x, 1136.0f * 262.0f / 1024.0f) << c.progress;
    // Made after the screen is shown and destroyed at the end of each pass, before the next enter
    // replaces that screen.
    ov::MenuNavigator navigator(
        *ov::Director::getInstance()->getEventDispatcher(), -10,
        [](const ov::Node& node) { return dynamic_cast<const LevelButton*>(&node) != nullptr; });
    steps(1);
    navigator.update();
    EXPECT_EQ(navigator.highlighted(), button(c.start)) << c.progress;
  }
}

TEST_F(LevelGridTest, LeftAndRightTurnThePageWhenNoLevelLiesThatWay) {
  StoreView* grid = enter(22);
  ov::MenuNavigator navigator(
      *ov::Director::getInstance()->getEventDispatcher(), -10,
      [](const ov::Node& node) { return dynamic_cast<const LevelButton*>(&node) != nullptr; });
  steps(1);
  // Presses until the page turns. The bound of twelve ends the loop if it never does, and the
  // check below then fails instead of the test hanging.
  for (int i = 0; i < 12 && grid->getCurrentPage() == 1; ++i)
    ovtest::pressAndRelease(ov::KeyCode::Right);
  EXPECT_EQ(grid->getCurrentPage(), 2);
  navigator.update();
  EXPECT_EQ(navigator.highlighted(), button(22)) << "the newest level, on this page";
  for (int i = 0; i < 12 && grid->getCurrentPage() == 2; ++i)
    ovtest::pressAndRelease(ov::KeyCode::Left);
  EXPECT_EQ(grid->getCurrentPage(), 1);
  // The highlight comes back to the level nearest to where the turned page took it.
  navigator.update();
  const auto* back = dynamic_cast<const LevelButton*>(navigator.highlighted());
  ASSERT_NE(back, nullptr);
  // 568 is half the window's width of 1136. Only the side is checked, as the exact level depends
  // on which one lies nearest.
  EXPECT_GT(back->getPosition().x, 568.0f) << "a level on the right of the first page";
}

// Looks at the drawn pixels rather than the boxes, since the ribbon's box may overlap the number
// where the picture is transparent.
TEST_F(LevelGridTest, APassedLevelsRibbonStaysClearOfItsNumber) {
  const int levels[] = {0, 1, 11};  // one star on level 1, three on level 2, two on level 12
  // 21, 61 and 90 are the lowest scores for one, two and three stars, so each count of stars is
  // covered once.
  ovtest::setBestResult(0, 21);
  ovtest::setBestResult(1, 90);
  ovtest::setBestResult(11, 61);
  enter(22);
  const ovtest::SheetPixels pixels({"level_scene.png"});
  for (int level : levels) {
    const std::vector<ov::Sprite*> ribbons =
        ovtest::spritesShowing(button(level), "level_pass_sign.png");
    ASSERT_EQ(ribbons.size(), 1u) << level + 1;
    ASSERT_TRUE(pixels.holds(*ribbons.front()));
    const ov::LabelAtlas* number = nullptr;
    // The number is looked for among the ribbon's siblings, the children of the same parent.
    for (const ov::Node* child : ribbons.front()->getParent()->getChildren()) {
      if (const auto* digits = dynamic_cast<const ov::LabelAtlas*>(child)) number = digits;
    }
    ASSERT_NE(number, nullptr) << level + 1;
    const ov::Rect box = ovtest::windowBox(*number);
    int covered = 0;
    // Samples the middle of each point in the number's box: a box from 0 to 20 is read at 0.5, 1.5
    // and so on up to 19.5.
    for (float y = box.minY() + 0.5f; y < box.maxY(); y += 1.0f) {
      for (float x = box.minX() + 0.5f; x < box.maxX(); x += 1.0f) {
        // The comparison adds 1 or 0. Opacity of 128 or less, such as a soft edge, does not count
        // as covering.
        covered += pixels.opacityAt(*ribbons.front(), {x, y}) > 128;
      }
    }
    EXPECT_EQ(covered, 0) << "the ribbon lies behind the number of level " << level + 1;
  }
}

TEST_F(LevelGridTest, WithTheFirstLevelOpenOnlyItTakesTaps) {
  enter(0);
  EXPECT_TRUE(button(0)->isOpen());
  for (int level = 1; level < kLevelsPerMap; ++level)
    EXPECT_FALSE(button(level)->isOpen()) << level;
  // The closed level is tapped first, while the list of screens is still empty, so that an
  // unwanted opening would show.
  tap(centreOf(1));
  settle();
  EXPECT_TRUE(screens_.empty());
  tap(centreOf(0));
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::Game});
  EXPECT_EQ(GameData::getInstance()->currentLevel.getValue(), 0u);
}

struct StarCase {
  unsigned score;
  int stars;
};

void PrintTo(const StarCase& c, std::ostream* out) {
  *out << "score " << c.score;
}

class LevelStarsTest : public LevelGridTest, public ::testing::WithParamInterface<StarCase> {};

// Only level index 3 gets a result. Its neighbour must stay at no stars, which shows that each
// button reads its own level.
TEST_P(LevelStarsTest, ABestResultEarnsItsPassSignAndStars) {
  ovtest::setBestResult(3, GetParam().score);
  enter(22);
  EXPECT_EQ(button(3)->getStarCount(), GetParam().stars);
  EXPECT_EQ(button(2)->getStarCount(), 0);
}

// Each band is tried at its edges: up to 20 no star, 21 to 60 one, 61 to 89 two, and three from 90
// on.
INSTANTIATE_TEST_SUITE_P(Scores, LevelStarsTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{20, 0}, StarCase{21, 1},
                                           StarCase{60, 1}, StarCase{61, 2}, StarCase{89, 2},
                                           StarCase{90, 3}, StarCase{200, 3}),
                         ovtest::CaseName());

// The fixture records the requested screens and this one stays up, so the key and the button can
// be tried one after the other and leave two entries.
TEST_F(LevelGridTest, BackGoesToMapSelectionAndStoreOpensOverThisScreenBothSilently) {
  enter(0);
  releaseBackKey();
  tap(backButtonCentre());
  EXPECT_EQ(screens_, (std::vector<Screen>{Screen::Map, Screen::Map}));
  ov::SpriteFrame* store =
      ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_store_nor.png");
  ASSERT_NE(store, nullptr);
  // Three quarters of the button's width in from the right edge, at the back button's height. A
  // frame 100 wide would be tapped at x = 1061.
  tap({1136.0f - 0.75f * store->getOriginalSize().width, backButtonCentre().y});
  EXPECT_EQ(stores_, std::vector<FROM_WHERE_RNTER_STORE>{ENTER_STORE_FROM_LEVEL});
  // Counts cannot be negative, so a sum of 0 means that neither click was played.
  EXPECT_EQ(timesPlayed("button.wav") + timesPlayed("button2.wav"), 0);
}

}  // namespace
