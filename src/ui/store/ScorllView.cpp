// The grid scrolls by moving its container; the container's x is the scroll offset, from 0 (first
// column at the left edge) down to -maxScroll.
#include "ui/store/ScorllView.h"

#include <algorithm>
#include <cmath>

#include "engine/action/MoveTo.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/render/ScissorScope.h"
#include "engine/scene/Director.h"

// Lays tiles out in a container and turns the first touch of each event into either a scroll or a
// tap. A press inside the view starts tracking and offers the touch to the tiles; moves shift the
// container within its range, and the release snaps it and tells the tiles whether it was a tap.
// The view size and the layout have to be set before tiles are added, because each tile's place
// and the scroll range are worked out as it is added, and the setters do not move tiles already
// there.
ScorllView* ScorllView::create() {
  return ov::create<ScorllView>();
}

bool ScorllView::init() {
  if (!ov::Layer::init()) return false;
  container = ov::Node::create();
  addChild(container);
  viewSize = ov::Director::getInstance()->getWinSize();
  viewRect = ov::Rect(0.0f, 0.0f, viewSize.width, viewSize.height);
  return true;
}

void ScorllView::setViewSize(const ov::Size& size) {
  viewSize = size;
  viewRect = ov::Rect(0.0f, 0.0f, size.width, size.height);
}

// Both counts are divisors later on, so they must be above zero.
void ScorllView::setLayout(int rowCount, int columnCount) {
  rows = rowCount;
  columns = columnCount;
}

float ScorllView::columnWidth() const {
  return viewSize.width / static_cast<float>(columns);
}

void ScorllView::addAItem(WQStoreItem* item) {
  const int before = static_cast<int>(items.size());
  const float cellWidth = columnWidth();
  const float rowHeight = viewSize.height / static_cast<float>(rows);
  // Division gives the column and the remainder the row. With 2 rows and cells 100 wide, the sixth
  // tile (before = 5) goes to column 2, row 1, its centre at x = 250.
  item->setPosition(cellWidth / 2.0f + cellWidth * static_cast<float>(before / rows),
                    rowHeight / 2.0f + rowHeight * static_cast<float>(before % rows));
  container->addChild(item);
  items.emplace_back(item);
  const int count = static_cast<int>(items.size());
  const int visible = rows * columns;
  // Rounds up, so a partly filled column can still be scrolled into view: with 2 rows and 3
  // columns, 7 tiles hide one column and 9 hide two.
  const int hiddenColumns = count <= visible ? 0 : (count - visible + rows - 1) / rows;
  maxScroll = cellWidth * static_cast<float>(hiddenColumns);
}

void ScorllView::reset() {
  for (const ov::RefPtr<WQStoreItem>& item : items) item->reset();
}

// The first half column is free, and every further column or part of one counts whole. With cells
// 100 wide, a drag of 50 stays at start, 51 moves one column and -160 moves two to the left, since
// (160 - 50) / 100 = 1.1 rounds up to 2.
float ScorllView::snappedOffset(float start, float drag, float cellWidth) {
  const float columnsPast = (std::fabs(drag) - cellWidth / 2.0f) / cellWidth;
  if (columnsPast <= 0.0f) return start;
  return start + std::copysign(cellWidth * std::ceil(columnsPast), drag);
}

void ScorllView::endTileTouches(bool isTap) {
  // A tile's panel may open over the grid; the copy keeps the walk safe whatever it does.
  const std::vector<ov::RefPtr<WQStoreItem>> tiles = items;
  for (const ov::RefPtr<WQStoreItem>& tile : tiles) tile->onTouchEndHandler(isTap);
}

void ScorllView::onTouchesBegan(const std::vector<ov::Touch*>& touches) {
  // Cleared before the early returns, so a touch that starts outside the view leaves nothing over
  // from the last one and its moves and release are ignored.
  dragDistance = 0.0f;
  tapCandidate = false;
  tracking = false;
  if (touches.empty()) return;
  // Measured in the view's space rather than the container's, which shifts under the finger while
  // scrolling.
  const ov::Vec2 point = convertTouchToNodeSpace(touches.front());
  if (!viewRect.containsPoint(point)) return;
  // A new touch takes the grid where it is, even halfway through a snap.
  container->stopAllActions();
  tracking = true;
  touchBegin = point;
  lastTouchX = point.x;
  for (const ov::RefPtr<WQStoreItem>& tile : items) {
    // The first tile to accept the press ends the search, so at most one is pressed per touch.
    if (tile->onTouchBeganHandler(touches.front())) {
      tapCandidate = true;
      break;
    }
  }
}

void ScorllView::onTouchesMoved(const std::vector<ov::Touch*>& touches) {
  if (!tracking || touches.empty()) return;
  const ov::Vec2 point = convertTouchToNodeSpace(touches.front());
  const float oldOffset = container->getPositionX();
  const float newOffset = std::clamp(oldOffset + (point.x - lastTouchX), -maxScroll, 0.0f);
  // Adds up what the container really moved, not the finger. At -190 with maxScroll 200, a pull of
  // -30 counts as -10, so the release can still work back to the exact starting offset.
  dragDistance += newOffset - oldOffset;
  container->setPositionX(newOffset);
  lastTouchX = point.x;
  const ov::Vec2 moved = point - touchBegin;
  // Compares squares to spare the root, and counts vertical movement too: 6 across and 8 up is
  // exactly ten points and still a tap.
  if (tapCandidate && moved.x * moved.x + moved.y * moved.y > kTapSlop * kTapSlop) {
    tapCandidate = false;
    // Releases the pressed tile without opening it; the flag is already down, so later moves do
    // not repeat this.
    endTileTouches(false);
  }
}

void ScorllView::onTouchesEnded(const std::vector<ov::Touch*>& touches) {
  if (!tracking || touches.empty()) return;
  tracking = false;
  // Taking the drag off the current place gives the offset at which the touch began.
  const float start = container->getPositionX() - dragDistance;
  const float target = snappedOffset(start, dragDistance, columnWidth());
  container->runAction(
      ov::MoveTo::create(kSnapSeconds, ov::Vec2(target, container->getPositionY())));
  // Kept in a local so the flag is already cleared when a tile reacts to the tap.
  const bool isTap = tapCandidate;
  tapCandidate = false;
  endTileTouches(isTap);
}

void ScorllView::onEnter() {
  ov::Layer::onEnter();
  ov::EventListenerTouchAllAtOnce* listener = ov::EventListenerTouchAllAtOnce::create();
  listener->onTouchesBegan = [this](const std::vector<ov::Touch*>& touches, ov::Event*) {
    onTouchesBegan(touches);
  };
  listener->onTouchesMoved = [this](const std::vector<ov::Touch*>& touches, ov::Event*) {
    onTouchesMoved(touches);
  };
  listener->onTouchesEnded = [this](const std::vector<ov::Touch*>& touches, ov::Event*) {
    onTouchesEnded(touches);
  };
  // A cancelled touch still snaps the grid but never opens a tile.
  listener->onTouchesCancelled = [this](const std::vector<ov::Touch*>& touches, ov::Event*) {
    // Has to come before the shared release code, which reads the flag to decide on a tap.
    tapCandidate = false;
    onTouchesEnded(touches);
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener, this);
}

void ScorllView::onExit() {
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  ov::Layer::onExit();
}

void ScorllView::visit(ov::Renderer& renderer, const ov::AffineTransform& parentTransform,
                       bool parentDirty) {
  if (!isVisible()) return;
  // Must run before the next line, which reads the cached world transform to place the clip.
  const bool dirty = updateWorldTransform(parentTransform, parentDirty);
  // Clipping lasts as long as this object, so the children have to be drawn before it leaves
  // scope.
  const ov::ScissorScope scissor(renderer, getWorldTransformCache().applyToRect(viewRect));
  visitChildrenAndSelf(renderer, dirty);
}
