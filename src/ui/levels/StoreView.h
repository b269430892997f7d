// The paged grid of level selection: buttons laid out page by page over one background picture
// per page, clipped to the view. A drag of more than kPageThreshold points turns one page, a
// shorter one settles back; a touch that went down on a button opens it when it ends, unless a
// fast flick (more than kFlickDistance points between two moves) cancelled it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Node.h"

namespace ov {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace ov
class LevelButton;

class StoreView : public ov::Node {
 public:
  static constexpr float kPageThreshold = 80.0f;
  static constexpr float kFlickDistance = 10.0f;
  // Pulling past the first or last page gives once per touch by this much, then holds.
  static constexpr float kBumpDistance = 3.0f;
  // A settle lasts as long as the touch did, but never more than this.
  static constexpr float kLongestSettleSeconds = 0.35f;
  static constexpr std::int64_t kLongestQuickTouchMs = 699;

  // A grid of itemTotal buttons, itemsPerPage to a page; autoreleased.
  static StoreView* create(int itemsPerPage, int itemTotal);
  StoreView(int itemsPerPage, int itemTotal);

  // The clipped and touch-sensitive area, from the grid's origin.
  void setViewSize(const ov::Size& size);
  // Appends a button (null is ignored) at its place on its page, starting the page's background
  // with the page's first button.
  void addItem(LevelButton* button);

  // The touch listener runs only while on stage, and so does the keys' one: Left and Right turn
  // the page when the arrows have no level that way.
  void onEnter() override;
  void onExit() override;
  void visit(ov::Renderer& renderer, const ov::AffineTransform& parentTransform,
             bool parentDirty) override;

  // The touch listener's handlers: a touch inside the view is claimed and stops a settling page;
  // it drags the pages, and one that began on an open button and never flicked taps it.
  virtual bool onTouchBegan(ov::Touch* touch, ov::Event* event);
  virtual void onTouchMoved(ov::Touch* touch, ov::Event* event);
  virtual void onTouchEnded(ov::Touch* touch, ov::Event* event);
  virtual void onTouchCancelled(ov::Touch* touch, ov::Event* event);
  // Takes the content back by the distance dragged and, past the threshold, on by one page,
  // in as long as the touch took (kLongestSettleSeconds at most).
  void rejustLocation(float draggedDistance);

  // Shows the page (clamped to the pages there are) at once.
  void showPage(int page);
  // The page a button stands on (from 1).
  int pageOf(int itemIndex) const { return itemIndex / itemsPerPage_ + 1; }

  // The page in view (from 1) and the buttons in the order they were added.
  int getCurrentPage() const { return currentPage_; }
  const std::vector<ov::RefPtr<LevelButton>>& getItems() const { return items_; }

 private:
  // The slots of a page's path, as fractions of the window taken from a 1024 x 768 layout.
  static const ov::Vec2 kPathSlots[];

  void moveEverything(float distance);
  // Every background and button, in the order they were added.
  std::vector<ov::Node*> content() const;
  // Ends a settle still under way at once, so a new touch starts from whole pages.
  void finishSettling();

  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener_;
  ov::RefPtr<ov::EventListenerKeyboard> keyListener_;
  ov::Rect viewRect_;
  bool tapped_ = false;
  std::vector<ov::RefPtr<LevelButton>> items_;
  std::vector<ov::RefPtr<ov::Sprite>> pageBackgrounds_;
  ov::Size viewSize_;
  int itemsPerPage_;
  int currentPage_ = 1;
  ov::Vec2 lastTouchPoint_;
  ov::Vec2 currentTouchPoint_;
  float appliedMove_ = 0.0f;
  float dragTotal_ = 0.0f;
  bool bumpBackAvailable_ = true;
  bool bumpOnAvailable_ = true;
  std::int64_t touchDownMs_ = 0;
  std::int64_t touchUpMs_ = 0;
  int pageCount_;
  // Where each piece of content rests on page 1, in content() order.
  std::vector<float> restingX_;
};
