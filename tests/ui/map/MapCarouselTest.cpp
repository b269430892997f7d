// The map carousel: a drag of more than 50 points turns exactly one page, the ends hold still,
// locked maps stay shut, and only a drag that turned the page is announced with a click.
#include <gtest/gtest.h>

#include <ostream>

#include "app/MapScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/ScrollView.h"
#include "support/CaseNames.h"
#include "support/GameDataBuilders.h"
#include "support/ScreenFixture.h"
#include "ui/map/MapLayer.h"
#include "ui/map/MapNode.h"
#include "ui/map/ScrollPage.h"

namespace {

// The middle of the 1136 x 640 window, where the card of the current page rests. The arrows'
// positions are measured from this point too.
constexpr ov::Vec2 kCardCentre{568.0f, 320.0f};

// Maps are counted from zero and pages from one, so map 1 is page 2. Each test that calls enter
// starts with no sounds counted.
class MapCarouselTest : public screentest::ScreenFixture {
 protected:
  // The map screen entered with the given current map and progress of maps 1-3.
  ScrollPage* enter(unsigned currentMap, std::array<int, kMapCount> progress = {0, 5, -1, -1}) {
    GameData* data = GameData::getInstance();
    data->chooseMap(currentMap);
    ovtest::setMapProgress(progress);
    layer_ = layerOf<MapLayer>(show<MapScene>());
    EXPECT_NE(layer_, nullptr);
    // Entering plays a click in the first frame. It has to be over before the sounds are
    // forgotten, or it would be counted as the test's own.
    steps(1);
    forgetSounds();
    return layer_->getCarousel();
  }
  // Lets the glide to the page finish and the page be announced.
  static void settle() { steps(20); }

  MapLayer* layer_ = nullptr;
};

// A drag from page 2, negative towards page 3 and positive towards page 1.
struct DragCase {
  float dx;
  int pageAfter;
};

void PrintTo(const DragCase& c, std::ostream* out) {
  *out << "drag " << c.dx;
}

class MapCarouselDragTest : public MapCarouselTest,
                            public ::testing::WithParamInterface<DragCase> {};

// Starts on page 2, which has a neighbour on both sides, so either direction can turn. Page,
// resting place and click are checked together, because a turn must change all three and a short
// drag none.
TEST_P(MapCarouselDragTest, TurnsOnePageOnlyForADragOfMoreThanFiftyPoints) {
  ScrollPage* carousel = enter(1);
  ASSERT_EQ(carousel->getCurrentPage(), 2);
  drag(kCardCentre, GetParam().dx, 7.0f);
  settle();
  EXPECT_EQ(carousel->getCurrentPage(), GetParam().pageAfter);
  // The content comes to rest with the card of the page in the middle of the window.
  const float expectedOffset =
      -static_cast<float>(GetParam().pageAfter - 2) * ScrollPage::kCardPitch;
  // The offset is 0 on page 2, where the screen was entered. Page 3 rests one card pitch to the
  // left of that and page 1 one to the right.
  EXPECT_FLOAT_EQ(carousel->getScrollView()->getContentOffset().x, expectedOffset);
  const bool turned = GetParam().pageAfter != 2;
  EXPECT_EQ(timesPlayed("button.wav"), turned ? 1 : 0);
}

// 50 stays and 51 turns, in both directions. The drags of 600 points show that length never adds a
// second page.
INSTANTIATE_TEST_SUITE_P(Distances, MapCarouselDragTest,
                         ::testing::Values(DragCase{-50.0f, 2}, DragCase{50.0f, 2},
                                           DragCase{-51.0f, 3}, DragCase{51.0f, 1},
                                           DragCase{-600.0f, 3}, DragCase{600.0f, 1}),
                         ovtest::CaseName());

TEST_F(MapCarouselTest, FirstMapHidesThePreviousArrowAndLastMapTheNextArrow) {
  ScrollPage* first = enter(0);
  EXPECT_EQ(first->getCurrentPage(), 1);
  EXPECT_FALSE(first->getPreviousArrow()->isVisible());
  EXPECT_TRUE(first->getNextArrow()->isVisible());

  // All four maps are open here, so the next arrow is hidden because there is no page 5 and not
  // because of a lock.
  ScrollPage* last = enter(3, {0, 0, 0, 0});
  EXPECT_EQ(last->getCurrentPage(), 4);
  EXPECT_TRUE(last->getPreviousArrow()->isVisible());
  EXPECT_FALSE(last->getNextArrow()->isVisible());
}

// Shows the scene directly, since enter would forget the very click being counted. The thirty
// further steps show that it is not repeated.
TEST_F(MapCarouselTest, EnteringPlaysOneClickInTheFirstFrame) {
  GameData::getInstance()->chooseMap(0);
  show<MapScene>();
  EXPECT_EQ(timesPlayed("button.wav"), 1);
  steps(30);
  EXPECT_EQ(timesPlayed("button.wav"), 1);
}

// The drag goes 120 points past the end, more than twice what turns a page elsewhere.
TEST_F(MapCarouselTest, DraggingPastEitherEndMovesNoCardAndIsNotAnnounced) {
  ScrollPage* carousel = enter(0);
  const float restingX = carousel->getItems()[0]->getPositionX();
  dispatcher()->touchBegan(1, kCardCentre);
  dispatcher()->touchMoved(1, kCardCentre + ov::Vec2(40.0f, 0.0f));
  dispatcher()->touchMoved(1, kCardCentre + ov::Vec2(120.0f, 0.0f));
  // Checked with the finger still down, so a card that moved and sprang back would be caught.
  // Unlike the level grid, the ends here give nothing.
  EXPECT_FLOAT_EQ(carousel->getItems()[0]->getPositionX(), restingX);
  dispatcher()->touchEnded(1, kCardCentre + ov::Vec2(120.0f, 0.0f));
  settle();
  EXPECT_EQ(carousel->getCurrentPage(), 1);
  EXPECT_EQ(timesPlayed("button.wav"), 0);

  ScrollPage* last = enter(3, {0, 0, 0, 0});
  drag(kCardCentre, -200.0f, 20.0f);
  settle();
  EXPECT_EQ(last->getCurrentPage(), 4);
  EXPECT_EQ(timesPlayed("button.wav"), 0);
}

TEST_F(MapCarouselTest, ArrowsTurnOnePageWithAClickAndMoveTheMarker) {
  ScrollPage* carousel = enter(0);
  const float firstDot = carousel->getPageMarker()->getPositionX();
  EXPECT_FLOAT_EQ(firstDot, ScrollPage::dotX(1));
  // The arrow's position is relative to the middle of the window, so adding the centre gives the
  // point to tap.
  tap(kCardCentre + carousel->getNextArrow()->getPosition());
  settle();
  EXPECT_EQ(carousel->getCurrentPage(), 2);
  EXPECT_FLOAT_EQ(carousel->getPageMarker()->getPositionX(), ScrollPage::dotX(2));
  EXPECT_TRUE(carousel->getPreviousArrow()->isVisible());
  EXPECT_EQ(timesPlayed("button.wav"), 1) << "the arrow's click, not a second one for the page";
}

// Map 1 has progress 5 by default and so is open. The tap must store that map as well as ask for
// its level selection.
TEST_F(MapCarouselTest, TappingTheOpenCardInViewOpensItsLevelSelection) {
  enter(1);
  tap(kCardCentre);
  ASSERT_EQ(screens_, std::vector<Screen>{Screen::Level});
  EXPECT_EQ(GameData::getInstance()->currentMap.getValue(), 1u);
  EXPECT_EQ(timesPlayed("button.wav"), 1);
}

// Map index 2 has progress -1 by default, which means locked. Its card still counts as selected
// because it is the one in view; being locked only takes away its count and its taps.
TEST_F(MapCarouselTest, ALockedCardShowsNoCountIgnoresTapsAndKeepsItsPlainFrame) {
  ScrollPage* carousel = enter(2);
  MapNode* locked = carousel->getItems()[2].get();
  ASSERT_TRUE(locked->isLocked());
  EXPECT_TRUE(locked->getLevelCountText().empty());
  EXPECT_TRUE(locked->isSelected());
  tap(kCardCentre);
  EXPECT_TRUE(screens_.empty());
  EXPECT_EQ(timesPlayed("button.wav"), 0);
}

// The count is the progress plus one, since progress is an index, and stops at 23: 0 gives 1, 21
// gives 22, 22 gives 23 and 40 still gives 23.
TEST_F(MapCarouselTest, AnOpenCardCountsItsOpenLevelsUpToTheTwentyThree) {
  ScrollPage* carousel = enter(0, {0, 21, 22, 40});
  EXPECT_EQ(carousel->getItems()[0]->getLevelCountText(), "1");
  EXPECT_EQ(carousel->getItems()[1]->getLevelCountText(), "22");
  EXPECT_EQ(carousel->getItems()[2]->getLevelCountText(), "23");
  EXPECT_EQ(carousel->getItems()[3]->getLevelCountText(), "23");
}

// The screen stays up after the key's request, so the button can be tried on it too. Each must add
// one request and one click.
TEST_F(MapCarouselTest, BackKeyAndBackButtonReturnToModeSelectionWithAClick) {
  enter(0);
  releaseBackKey();
  tap(backButtonCentre());
  EXPECT_EQ(screens_, (std::vector<Screen>{Screen::GameModel, Screen::GameModel}));
  EXPECT_EQ(timesPlayed("button.wav"), 2);
}

}  // namespace
