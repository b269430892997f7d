// A scroll view: a window of view size onto a container node, clipped to the window. The
// container's position is the content offset: (0, 0) puts the container's lower-left corner at
// the view's lower-left corner, and offsets are not limited when set from code (a pager may move
// its cards anywhere). Dragging moves the container along the allowed direction and stays within
// the container's extent, or, when bounceable, may overshoot and springs back on release.
// The view's own touch handling can be switched off for owners that page it themselves.
// Positioned by its lower-left corner (anchor (0, 0)); content size = view size.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/ClippingRectNode.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace ov {

class ScrollView : public ClippingRectNode {
 public:
  enum class Direction { None, Horizontal, Vertical, Both };
  static constexpr float kBounceDuration = 0.15f;  // seconds of the spring back and animated sets

  // A null container gets an empty layer. The view holds the container as its child.
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);

  // Public for ov::create; use the factory above.
  ScrollView();
  bool init() override;
  bool init(const Size& viewSize, Node* container);

  void setViewSize(const Size& size);
  const Size& getViewSize() const { return viewSize_; }
  // Replaces the container (the old one is removed with clean-up); it is placed at offset 0.
  void setContainer(Node* container);
  Node* getContainer() const { return container_.get(); }
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  // Off: the view claims no touches; code still sets its offset. On by default.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const;
  // Off by default.
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }
  // Not owned; null for none.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // Moves the container now, or (animated) over kBounceDuration. Stops a running animation.
  void setContentOffset(const Vec2& offset, bool animated = false);
  // Moves the container linearly to offset over duration seconds, reaching it on the frame
  // that completes the duration; duration <= 0 moves at once. The animation pauses with the view.
  void setContentOffsetInDuration(const Vec2& offset, float duration);
  Vec2 getContentOffset() const;
  bool isAnimating() const { return animating_; }
  // The range drags keep to: from (view - container extent) up to (0, 0) on each axis.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return {0.0f, 0.0f}; }
  bool isDragging() const { return dragging_; }

 private:
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void moveContainer(const Vec2& offset);
  void stopAnimation();
  Vec2 clampedOffset(const Vec2& offset) const;
  void stepAnimation(float dt);

  RefPtr<Node> container_;
  RefPtr<EventListenerTouchOneByOne> listener_;
  ScrollViewDelegate* delegate_ = nullptr;
  Size viewSize_;
  Direction direction_ = Direction::Both;
  bool bounceable_ = false;
  bool dragging_ = false;
  const Touch* dragTouch_ = nullptr;

  bool animating_ = false;
  Vec2 animationFrom_, animationTo_;
  float animationDuration_ = 0.0f, animationElapsed_ = 0.0f;
};

}  // namespace ov
