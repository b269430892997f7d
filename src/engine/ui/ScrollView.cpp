// Drags are measured in the view's own space, so a scaled view scrolls with the finger. A new
// finger takes the drag over from an older one, so a touch whose end never arrived (the screen
// was paused meanwhile) cannot leave the view deaf. The offset animation is a schedule of the
// view rather than an action on the container, so it pauses with the view that owns it and never
// fights the container's own actions.
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace ov {
namespace {

constexpr const char* kAnimationKey = "ScrollView.contentOffset";
// Step sums of 1/60 s miss a duration by rounding; this much short still counts as done.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  return ov::create<ScrollView>(viewSize, container);
}

bool ScrollView::init() {
  return init(Director::getInstance()->getWinSize(), nullptr);
}

bool ScrollView::init(const Size& viewSize, Node* container) {
  if (!ClippingRectNode::init()) return false;
  setViewSize(viewSize);
  setContainer(container ? container : Layer::create());
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
  listener_->onTouchBegan = [this](Touch* touch, Event*) { return onTouchBegan(touch); };
  listener_->onTouchMoved = [this](Touch* touch, Event*) { onTouchMoved(touch); };
  listener_->onTouchEnded = [this](Touch* touch, Event*) { onTouchEnded(touch); };
  listener_->onTouchCancelled = [this](Touch* touch, Event*) { onTouchEnded(touch); };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      listener_.get(), this);
  return true;
}

void ScrollView::setViewSize(const Size& size) {
  viewSize_ = size;
  setContentSize(size);
  setClippingRegion(Rect(Vec2(), size));
}

void ScrollView::setContainer(Node* container) {
  if (!container || container == container_.get()) return;
  if (container_) removeChild(container_.get(), true);
  container_ = container;
  container->setIgnoreAnchorPointForPosition(true);
  container->setPosition(Vec2());
  addChild(container);
}

void ScrollView::setTouchEnabled(bool enabled) {
  listener_->setEnabled(enabled);
  if (!enabled) dragging_ = false;
}

bool ScrollView::isTouchEnabled() const {
  return listener_->isEnabled();
}

Vec2 ScrollView::getContentOffset() const {
  return container_->getPosition();
}

Vec2 ScrollView::minContainerOffset() const {
  const Size content = container_->getContentSize();
  return {std::min(0.0f, viewSize_.width - content.width * container_->getScaleX()),
          std::min(0.0f, viewSize_.height - content.height * container_->getScaleY())};
}

Vec2 ScrollView::clampedOffset(const Vec2& offset) const {
  const Vec2 low = minContainerOffset(), high = maxContainerOffset();
  return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

void ScrollView::moveContainer(const Vec2& offset) {
  container_->setPosition(offset);
  if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(const Vec2& offset, bool animated) {
  if (animated) {
    setContentOffsetInDuration(offset, kBounceDuration);
    return;
  }
  stopAnimation();
  moveContainer(offset);
}

void ScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
  stopAnimation();
  if (duration <= 0.0f) {
    moveContainer(offset);
    return;
  }
  animating_ = true;
  animationFrom_ = getContentOffset();
  animationTo_ = offset;
  animationDuration_ = duration;
  animationElapsed_ = 0.0f;
  schedule([this](float dt) { stepAnimation(dt); }, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
  animationElapsed_ += dt;
  const bool done = animationElapsed_ + kTimeTolerance >= animationDuration_;
  const float t = done ? 1.0f : animationElapsed_ / animationDuration_;
  if (done) stopAnimation();
  moveContainer(animationFrom_ + (animationTo_ - animationFrom_) * t);
}

void ScrollView::stopAnimation() {
  if (!animating_) return;
  animating_ = false;
  unschedule(kAnimationKey);
}

bool ScrollView::onTouchBegan(Touch* touch) {
  if (!Rect(Vec2(), viewSize_).containsPoint(convertToNodeSpace(touch->getLocation()))) {
    return false;
  }
  stopAnimation();
  dragging_ = true;
  dragTouch_ = touch;
  return true;
}

void ScrollView::onTouchMoved(Touch* touch) {
  if (!dragging_ || touch != dragTouch_) return;
  Vec2 delta =
      convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (direction_ == Direction::Horizontal || direction_ == Direction::None) delta.y = 0.0f;
  if (direction_ == Direction::Vertical || direction_ == Direction::None) delta.x = 0.0f;
  const Vec2 wanted = getContentOffset() + delta;
  moveContainer(bounceable_ ? wanted : clampedOffset(wanted));
}

void ScrollView::onTouchEnded(Touch* touch) {
  if (!dragging_ || touch != dragTouch_) return;
  dragging_ = false;
  dragTouch_ = nullptr;
  const Vec2 inside = clampedOffset(getContentOffset());
  if (bounceable_ && !(inside == getContentOffset())) {
    setContentOffsetInDuration(inside, kBounceDuration);
  }
}

}  // namespace ov
