// The store's grid: tiles in columns of `rows`, `columns` of them visible at once, clipped to the
// view and scrolled sideways by dragging. A release snaps the grid to whole columns (more than
// half a column dragged moves on, half or less springs back), and a touch that pressed a tile
// opens it unless it moved more than ten points first.
#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"
#include "ui/store/WQStoreItem.h"

namespace ov {
class Touch;
}

class ScorllView : public ov::Layer {
 public:
  static constexpr float kSnapSeconds = 0.1f;
  // A touch that moved farther than this from where it went down is a drag, not a tap.
  static constexpr float kTapSlop = 10.0f;

  // An empty grid of 2 rows and 3 columns over the whole window; autoreleased.
  static ScorllView* create();
  bool init() override;

  // The visible (and touch-sensitive) area, from the view's lower-left corner.
  void setViewSize(const ov::Size& size);
  void setLayout(int rows, int columns);
  // Places the tile in the next cell (columns fill from the bottom row up) and holds it.
  void addAItem(WQStoreItem* item);
  // Brings every tile's marks in line with the game data (WQStoreItem::reset).
  void reset();

  // Only the first touch of each event counts.
  void onTouchesBegan(const std::vector<ov::Touch*>& touches);
  void onTouchesMoved(const std::vector<ov::Touch*>& touches);
  void onTouchesEnded(const std::vector<ov::Touch*>& touches);

  // Listens for touches while on stage.
  void onEnter() override;
  void onExit() override;
  // Draws the tiles only inside the view's rectangle.
  void visit(ov::Renderer& renderer, const ov::AffineTransform& parentTransform,
             bool parentDirty) override;

  // The node that scrolls (a child), how far it can go, and the tiles it holds.
  ov::Node* getContainer() const { return container; }
  float getMaxScroll() const { return maxScroll; }
  const std::vector<ov::RefPtr<WQStoreItem>>& getItems() const { return items; }

  // Where a release moves the grid: start is the offset when the touch began, drag how far it
  // moved since; whole columns of columnWidth, more than half a column rounding away from start.
  static float snappedOffset(float start, float drag, float columnWidth);

 private:
  float columnWidth() const;
  // Every tile ends the touch: isTap opens the one pressed.
  void endTileTouches(bool isTap);

  ov::Node* container = nullptr;  // a child, held by the view
  ov::Size viewSize;
  ov::Rect viewRect;
  int rows = 2;
  int columns = 3;
  ov::Vec2 touchBegin;
  float lastTouchX = 0.0f;
  float maxScroll = 0.0f;
  std::vector<ov::RefPtr<WQStoreItem>> items;
  float dragDistance = 0.0f;
  bool tapCandidate = false;
  // A touch began inside the view: only then do moves and the release scroll it.
  bool tracking = false;
};
