// The map carousel: the four map cards side by side behind a clipping window one card wide,
// paged by dragging or by the two arrows, with a row of dots that marks the page shown. A drag
// of more than kSnapThreshold points turns one page; a touch that does not move is a tap on the
// card in view.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace ov {
class EventListenerTouchOneByOne;
class Layer;
class MenuItemSprite;
class Ref;
class ScrollView;
class Sprite;
class Touch;
}  // namespace ov
class MapNode;

class ScrollPage : public ov::Node, public ov::ScrollViewDelegate {
 public:
  static constexpr float kCardPitch = 802.0f;
  static constexpr float kClipHeight = 1220.0f;
  static constexpr float kCardCentreHeight = 305.0f;
  static constexpr int kPageCount = 4;
  static constexpr float kSnapThreshold = 50.0f;
  static constexpr float kDotSpacing = 200.5f;
  static constexpr float kDotRowY = -303.09372f;
  static constexpr float kScrollSeconds = 0.15f;
  // After the screen's menus, which take their touches first.
  static constexpr int kTouchPriority = 1;

  using SelectCallback = std::function<void(int page)>;

  // An empty carousel showing the current map's page; autoreleased.
  static ScrollPage* create();
  bool init() override;
  // The touch listener and the per-frame update run only while on stage.
  void onEnter() override;
  void onExit() override;

  // Appends a card (null is ignored), places it and adds its dot; the fourth adds the marker.
  void addItem(MapNode* card);
  // Called with the page after a drag has changed it (and once in the first frame on stage).
  void setSelectCallback(SelectCallback callback) { selectCallback_ = std::move(callback); }

  // The index of the card in view, 0-3.
  virtual int getSelectedIndex() const { return currentPage_ - 1; }
  int getCurrentPage() const { return currentPage_; }
  // Turns one page back for a distance above the threshold, one on below minus the threshold,
  // keeps the page within 1-4 and scrolls to it.
  void adjustScrollView(float distance);
  // Lights the card in view and announces a page changed by a drag.
  virtual void adjustUpdate(float dt);
  void update(float dt) override;

  // The arrows: one page back, one page on.
  void frontCallBack(ov::Ref* sender);
  void nextCallBack(ov::Ref* sender);

  // The touch listener's handlers: every touch is claimed; it drags the cards, and one that never
  // moved taps the card under it.
  bool onTouchBeganHandler(ov::Touch* touch);
  void onTouchMovedHandler(ov::Touch* touch);
  void onTouchEndedHandler(ov::Touch* touch);
  void onTouchCancelledHandler(ov::Touch* touch);

  const std::vector<ov::RefPtr<MapNode>>& getItems() const { return items_; }
  ov::MenuItemSprite* getPreviousArrow() const { return previousArrow_; }
  ov::MenuItemSprite* getNextArrow() const { return nextArrow_; }
  ov::Sprite* getPageMarker() const { return pageMarker_; }
  ov::ScrollView* getScrollView() const { return scrollView_; }

  // The x of the dot of page 1-4 from the carousel's origin.
  static float dotX(int page);

 private:
  // The card's x in the container when the carousel is at rest, for card index 0-3.
  float restingCardX(int index) const;

  std::vector<ov::RefPtr<MapNode>> items_;
  ov::ScrollView* scrollView_ = nullptr;  // a child
  ov::Vec2 currentTouchPoint_;
  ov::Vec2 lastTouchPoint_;
  int currentPage_ = 1;
  int originMap_ = 0;
  SelectCallback selectCallback_;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener_;
  ov::Layer* container_ = nullptr;  // the scroll view's content
  float dragTotal_ = 0.0f;
  bool moved_ = false;
  bool pageChangePending_ = true;
  bool nothingToAnnounce_ = false;
  bool tapped_ = false;
  ov::Sprite* pageMarker_ = nullptr;
  ov::MenuItemSprite* previousArrow_ = nullptr;
  ov::MenuItemSprite* nextArrow_ = nullptr;
};
