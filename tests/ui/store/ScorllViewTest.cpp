// The store's grid: tiles fill columns from the bottom row up, it scrolls only as far as hidden
// columns reach, a release rounds the drag to whole columns, and only a touch that stayed within
// ten points of where it went down opens the tile it pressed.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/DataFixture.h"
#include "ui/store/ScorllView.h"
#include "visuals/VisualsTestSupport.h"

namespace {

// A tile of the grid's cell size that counts how its touches end.
class FakeTile : public WQStoreItem {
 public:
  static FakeTile* create() { return ov::create<FakeTile>(); }
  // The tile's origin is its middle, so it takes touches in a square of 200 by 200 around it,
  // edges included. The result tells the grid whether this tile was hit.
  bool onTouchBeganHandler(ov::Touch* touch) override {
    const ov::Vec2 at = convertTouchToNodeSpace(touch);
    pressed = at.x >= -kHalf && at.x <= kHalf && at.y >= -kHalf && at.y <= kHalf;
    return pressed;
  }
  // Counts only if the tile is still pressed, and clears that first, so one touch can end just
  // once: as opened for a tap or as dropped for a drag.
  bool onTouchEndHandler(bool isTap) override {
    if (!pressed) return false;
    pressed = false;
    if (isTap)
      ++opened;
    else
      ++dropped;
    return true;
  }
  void reset() override {}

  static constexpr float kHalf = 100.0f;
  bool pressed = false;
  int opened = 0;
  int dropped = 0;
};

constexpr float kColumn = 286.0f;  // 858 / 3
// The lower left corner of the view on screen; with its size it also gives the clip rectangle
// checked at the end.
constexpr ov::Vec2 kViewAt{139.0f, 34.0f};

class ScorllViewTest : public ovtest::DataFixture {
 protected:
  // Two rows and three visible columns in 858 by 424 points make cells of 286 by 212. Each call
  // starts a new empty scene, so a test may build several grids in a row, and scene_ then means
  // the latest.
  ScorllView* grid(int tiles) {
    scene_ = runEmptyScene();
    ScorllView* view = ScorllView::create();
    view->setViewSize({858.0f, 424.0f});
    view->setLayout(2, 3);
    for (int i = 0; i < tiles; ++i) view->addAItem(FakeTile::create());
    view->setPosition(kViewAt);
    scene_->addChild(view);
    return view;
  }
  // The cast holds because grid() adds nothing but FakeTile.
  static FakeTile* tile(const ScorllView* view, int index) {
    return static_cast<FakeTile*>(view->getItems()[index].get());
  }
  // The tile's middle on screen.
  static ov::Vec2 onScreen(const ScorllView* view, int index) {
    // Includes the current scroll, so the point is right only until the grid moves.
    return tile(view, index)->convertToWorldSpace({0.0f, 0.0f});
  }
  static ov::EventDispatcher* dispatcher() {
    return ov::Director::getInstance()->getEventDispatcher();
  }

  ov::Scene* scene_ = nullptr;
};

TEST_F(ScorllViewTest, TilesFillEachColumnFromTheBottomRowUp) {
  ScorllView* view = grid(7);
  // The first tile stands in the middle of its cell, at half of 286 and half of 212. A row adds
  // 212 and a column 286, so the seventh tile is in the fourth column at 143 + 3 * 286 = 1001,
  // outside the view.
  const ov::Vec2 expected[] = {{143, 106}, {143, 318}, {429, 106}, {429, 318},
                               {715, 106}, {715, 318}, {1001, 106}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_FLOAT_EQ(tile(view, i)->getPositionX(), expected[i].x) << i;
    EXPECT_FLOAT_EQ(tile(view, i)->getPositionY(), expected[i].y) << i;
  }
}

TEST_F(ScorllViewTest, ScrollsOnlyAsFarAsTheHiddenColumnsReach) {
  // Two tiles fill a column and three columns are visible. 7 tiles need 4 columns and hide one,
  // which gives 286; 9 tiles need 5 and hide two, which gives 572.
  const struct {
    int tiles;
    float maxScroll;
  } cases[] = {{5, 0.0f}, {6, 0.0f}, {7, kColumn}, {8, kColumn}, {9, 2 * kColumn}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(grid(c.tiles)->getMaxScroll(), c.maxScroll) << c.tiles << " tiles";
  }
}

TEST_F(ScorllViewTest, AReleaseRoundsTheDragToWholeColumns) {
  const struct {
    float start, drag, target;
  } cases[] = {
      {0.0f, -0.6f * kColumn, -kColumn},  // 60 % moves one column on
      {0.0f, -0.4f * kColumn, 0.0f},      // 40 % springs back
      {0.0f, -0.5f * kColumn, 0.0f},      // exactly half springs back
      {-kColumn, 0.6f * kColumn, 0.0f},   // and the same to the right
      {-kColumn, 0.4f * kColumn, -kColumn},
      {0.0f, -1.7f * kColumn, -2 * kColumn},
      {0.0f, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    // The function knows nothing of the ends of the grid, only start, drag and column width. A
    // drag of 1.7 columns is -486.2 and goes to the nearer multiple, -572.
    EXPECT_FLOAT_EQ(ScorllView::snappedOffset(c.start, c.drag, kColumn), c.target)
        << "start " << c.start << " drag " << c.drag;
  }
}

TEST_F(ScorllViewTest, DraggingSixtyPercentOfAColumnEndsOneColumnFurtherAndFortySnapsBack) {
  // Eight tiles make four columns, so there is exactly one hidden column to scroll to.
  ScorllView* view = grid(8);
  const ov::Vec2 from{700.0f, 200.0f};
  dispatcher()->touchBegan(1, from);
  dispatcher()->touchMoved(1, {from.x - 0.6f * kColumn, from.y});
  dispatcher()->touchEnded(1, {from.x - 0.6f * kColumn, from.y});
  // Enough frames for the grid to glide from the release point to the whole column.
  steps(7);
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), -kColumn);

  // Starts from the scrolled position: 114.4 to the right brings the grid to -171.6, which is
  // nearer to -286 than to 0.
  dispatcher()->touchBegan(1, from);
  dispatcher()->touchMoved(1, {from.x + 0.4f * kColumn, from.y});
  dispatcher()->touchEnded(1, {from.x + 0.4f * kColumn, from.y});
  steps(7);
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), -kColumn);
}

TEST_F(ScorllViewTest, DragsStopAtBothEnds) {
  ScorllView* view = grid(8);
  dispatcher()->touchBegan(1, {300.0f, 200.0f});
  dispatcher()->touchMoved(1, {900.0f, 200.0f});
  // The finger is 600 to the right, but the grid already stands at its left end and must not leave
  // a gap there.
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), 0.0f);
  dispatcher()->touchMoved(1, {-300.0f, 200.0f});
  // The finger is now 600 to the left of where it went down; the grid stops at the 286 it can
  // scroll, already during the drag and not just on release.
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), -kColumn);
  dispatcher()->touchEnded(1, {-300.0f, 200.0f});
  steps(7);
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), -kColumn);
}

TEST_F(ScorllViewTest, ATapOpensThePressedTileOnceAndADragOverTenPointsOpensNothing) {
  ScorllView* view = grid(6);
  // Tile 3 is the upper one in the second column: (429, 318) in the grid plus the view's corner
  // gives (568, 352) on screen.
  const ov::Vec2 at = onScreen(view, 3);
  dispatcher()->touchBegan(1, at);
  EXPECT_TRUE(tile(view, 3)->pressed);
  dispatcher()->touchMoved(1, {at.x + 6.0f, at.y + 8.0f});  // exactly ten points: still a tap
  dispatcher()->touchEnded(1, {at.x + 6.0f, at.y + 8.0f});
  EXPECT_EQ(tile(view, 3)->opened, 1);

  dispatcher()->touchBegan(1, at);
  dispatcher()->touchMoved(1, {at.x + 11.0f, at.y});
  EXPECT_FALSE(tile(view, 3)->pressed) << "the tile shows its normal face as soon as it drags";
  // The tile is told during the move, not at the release, that this touch is no tap.
  EXPECT_EQ(tile(view, 3)->dropped, 1);
  dispatcher()->touchMoved(1, {at.x, at.y});  // coming back does not make it a tap again
  dispatcher()->touchEnded(1, {at.x, at.y});
  EXPECT_EQ(tile(view, 3)->opened, 1);
  // The neighbours must not have been opened by either touch.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tile(view, i)->opened, i == 3 ? 1 : 0) << i;
}

TEST_F(ScorllViewTest, TouchesOutsideTheViewAndOnAHiddenViewDoNothing) {
  ScorllView* view = grid(8);
  dispatcher()->touchBegan(1, {700.0f, 500.0f});  // above the grid
  dispatcher()->touchMoved(1, {300.0f, 500.0f});
  dispatcher()->touchEnded(1, {300.0f, 500.0f});
  // The view ends at a height of 34 + 424 = 458. Inside it this drag of 400 to the left would have
  // scrolled the grid.
  EXPECT_FLOAT_EQ(view->getContainer()->getPositionX(), 0.0f);

  view->setVisible(false);
  // The spot would open tile 0 if the view were visible.
  const ov::Vec2 at = onScreen(view, 0);
  dispatcher()->touchBegan(1, at);
  dispatcher()->touchEnded(1, at);
  EXPECT_EQ(tile(view, 0)->opened, 0);
}

TEST_F(ScorllViewTest, TilesDrawOnlyInsideTheViewWhereverTheGridIsScrolled) {
  ScorllView* view = grid(8);
  // The fake tiles have no picture of their own, so each gets one; otherwise the grid would hand
  // nothing to the renderer.
  for (const ov::RefPtr<WQStoreItem>& tile : view->getItems()) {
    tile->addChild(ov::Sprite::createWithTexture(ov::Texture::createEmpty(200, 200)));
  }
  ov::Sprite* after = ov::Sprite::createWithTexture(ov::Texture::createEmpty(10, 10));
  scene_->addChild(after);  // drawn after the grid: the clip is over by then
  dispatcher()->touchBegan(1, {700.0f, 200.0f});
  // The touch is left down on purpose: the grid stays 200 points off, between two columns, with
  // tiles cut by the view's edge.
  dispatcher()->touchMoved(1, {500.0f, 200.0f});
  ovtest::RecordingRenderer recorder;
  ov::Director::getInstance()->setRenderer(&recorder);
  steps(1);
  // The recorder is a local object, so the director must let go of it before the test ends.
  ov::Director::getInstance()->setRenderer(nullptr);
  // At least one batch from the grid and the last one from the extra sprite; with fewer the loop
  // below would check nothing.
  ASSERT_GE(recorder.batches.size(), 2u);
  for (std::size_t i = 0; i + 1 < recorder.batches.size(); ++i) {
    EXPECT_EQ(recorder.batches[i].clip, ov::Rect(kViewAt.x, kViewAt.y, 858.0f, 424.0f)) << i;
  }
  EXPECT_EQ(recorder.batches.back().clip, std::nullopt);
}

}  // namespace
