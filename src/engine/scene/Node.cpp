/*
 * Keeps a tree of reference-counted nodes and runs the passes that go down it: entering and
 * leaving the stage, opacity and colour, cleanup and drawing. Placement setters mark cached
 * matrices dirty, and a query or the next visit rebuilds them, while opacity and colour are pushed
 * through the subtree at once. Actions and schedules live in the director's services with the node
 * as their target, and are held or let go as the running and paused flags change. Stage walks go
 * over a referenced copy of the child list and check each child's state again, because the
 * callbacks they make may change the tree.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace ov {

namespace {
// Global so that order of arrival also orders a node that moves between parents.
std::uint64_t nextOrderOfArrival = 1;

// Integer division rounds down, so 128 * 128 / 255 gives 64. A factor of 255 leaves the other
// channel unchanged and 0 gives 0.
std::uint8_t multiplyChannel(std::uint8_t parent, std::uint8_t own) {
  return static_cast<std::uint8_t>(static_cast<unsigned>(parent) * own / 255u);
}

// Children taken one reference each, so a callback may remove any of them (or the parent's
// whole subtree) while the caller walks the copy.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
  return std::vector<RefPtr<Node>>(children.begin(), children.end());
}
}  // namespace

Node* Node::create() {
  return ov::create<Node>();
}

Node::Node() = default;

Node::~Node() {
  if (Director* director = Director::peekInstance()) {
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
  }
  // The list is moved out first, so code run by a child's release finds children_ empty. Clearing
  // parent_ before the release matters for a child that someone else still references: it lives on
  // and must not point at this dead node.
  const std::vector<Node*> children = std::move(children_);
  children_.clear();
  for (Node* child : children) {
    child->parent_ = nullptr;
    child->release();
  }
}

// ---- children -----------------------------------------------------------------------------

// The short forms go through the virtual long ones, so a node that redirects its children (a
// scroll view's container) only overrides those two.
void Node::addChild(Node* child) {
  // A null child is passed on with default arguments, so that addChildHelper is the one place that
  // reports and refuses it.
  addChild(child, child ? child->localZOrder_ : 0, child ? child->name_ : std::string());
}

void Node::addChild(Node* child, int localZOrder) {
  addChild(child, localZOrder, child ? child->name_ : std::string());
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  addChildHelper(child, localZOrder, tag, child ? child->name_ : std::string());
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  // The child's own tag is kept here, as its name is kept in the tag form; neither overload resets
  // what it was not given.
  addChildHelper(child, localZOrder, child ? child->tag_ : INVALID_TAG, name);
}

void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name) {
  if (!child) {
    logErrorOnce("node", "addChild of a null node");
    return;
  }
  if (child->parent_) {
    logErrorOnce("node", "addChild of a node that already has a parent");
    return;
  }
  // The child has no parent at this point, so it can only match this node itself or the root of
  // the tree this node is in. Accepting either would make a cycle, and every walk along parent_
  // would then run forever.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == child) {
      logErrorOnce("node", "addChild of a node to itself or to one of its descendants");
      return;
    }
  }
  child->retain();
  children_.push_back(child);
  childrenOrderDirty_ = true;
  child->parent_ = this;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival++;
  child->tag_ = tag;
  child->name_ = name;
  // The cached world transform may come from an earlier parent, so the next visit must rebuild it
  // even if the child has not moved.
  child->worldDirty_ = true;
  // Opacity and colour are handed down before the child enters, so its onEnter already sees the
  // displayed values that belong to this parent.
  child->updateDisplayedOpacity(opacityForChildren());
  child->updateDisplayedColor(colorForChildren());
  // A child added while the parent's transition is still going only enters now; the parent's
  // finishEnterTransition reaches it later. If the transition is already over, nothing else would
  // tell the child, so it is told here.
  if (running_) {
    child->enterStage();
    if (transitionFinished_) child->finishEnterTransition();
  }
}

void Node::detachChild(Node* child, bool cleanup) {
  // The extra reference keeps the child alive through its exit callbacks and the release below,
  // which may drop the last other reference. The exit runs while parent_ is still set, so onExit
  // can still reach the parent.
  RefPtr<Node> keep(child);
  if (running_ && child->running_) child->exitStage();
  if (cleanup) child->cleanup();
  // The exit callbacks may already have taken the child away.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  children_.erase(it);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeFromParent() {
  removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  // Goes through the parent's virtual removeChild, so a parent that overrides it also sees
  // children that remove themselves.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  for (const RefPtr<Node>& child : snapshot(children_)) {
    // An earlier child's exit callback may have removed this one or moved it to another parent,
    // and then it is no longer ours to detach. This calls detachChild directly, so an override of
    // removeChild is not run.
    if (child->parent_ == this) detachChild(child.get(), cleanup);
  }
}

Node* Node::getChildByTag(int tag) const {
  // Sorting first makes the match the lowest in z and arrival order when several children share a
  // tag.
  sortAllChildren();
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  sortAllChildren();
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

const std::vector<Node*>& Node::getChildren() const {
  sortAllChildren();
  return children_;
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A new arrival number is taken even when z stays the same. With A (arrival 1) and B (arrival 2)
  // both at z 0, reordering A to 0 gives it a later number, so the order becomes B, A and A is
  // drawn on top.
  child->orderOfArrival_ = nextOrderOfArrival++;
  childrenOrderDirty_ = true;
}

void Node::sortAllChildren() const {
  if (!childrenOrderDirty_) return;
  // std::sort does not keep equal elements in order, but arrival numbers are unique among nodes
  // that were added, so no two children compare equal and the result is fixed.
  std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenOrderDirty_ = false;
}

// ---- placement ----------------------------------------------------------------------------

void Node::markTransformDirty() {
  // Two flags are needed because they are cleared at different times. A transform query between
  // frames rebuilds the local matrix and clears transformDirty_, while worldDirty_ stays set until
  // the next visit has updated the world matrix.
  transformDirty_ = true;
  worldDirty_ = true;
}

void Node::setPosition(const Vec2& position) {
  if (position_ == position) return;
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchorPoint_ == anchor) return;
  anchorPoint_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignoreAnchorPointForPosition_ == ignore) return;
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (contentSize_ == size) return;
  contentSize_ = size;
  // The size matters to the matrix because the anchor in points is a fraction of it.
  markTransformDirty();
}

void Node::setScale(float scale) {
  setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
  if (scaleX_ == scaleX && scaleY_ == scaleY) return;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) {
  setScale(scaleX, scaleY_);
}
void Node::setScaleY(float scaleY) {
  setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  markTransformDirty();
}

// ---- looks --------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  worldDirty_ = true;
}

void Node::setOpacity(std::uint8_t opacity) {
  realOpacity_ = opacity;
  // The parent's share is remembered in inheritedOpacity_, so a change of own opacity needs no
  // look at the parent.
  updateDisplayedOpacity(inheritedOpacity_);
}

void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  inheritedOpacity_ = parentOpacity;
  displayedOpacity_ = multiplyChannel(parentOpacity, realOpacity_);
  updateColor();
  // With 128 from the parent and an own opacity of 128, this node displays 64. Its children are
  // handed 64 when it cascades, and the parent's 128 when it does not.
  for (Node* child : children_) child->updateDisplayedOpacity(opacityForChildren());
}

std::uint8_t Node::opacityForChildren() const {
  return cascadeOpacity_ ? displayedOpacity_ : inheritedOpacity_;
}

Color3B Node::colorForChildren() const {
  return cascadeColor_ ? displayedColor_ : inheritedColor_;
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
  // Switching the cascade leaves this node's own displayed value alone and changes only what the
  // children are handed.
  for (Node* child : children_) child->updateDisplayedOpacity(opacityForChildren());
}

void Node::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
  for (Node* child : children_) child->updateDisplayedColor(colorForChildren());
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  updateDisplayedColor(inheritedColor_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  inheritedColor_ = parentColor;
  displayedColor_ = {multiplyChannel(parentColor.r, realColor_.r),
                     multiplyChannel(parentColor.g, realColor_.g),
                     multiplyChannel(parentColor.b, realColor_.b)};
  updateColor();
  for (Node* child : children_) child->updateDisplayedColor(colorForChildren());
}

void Node::setLocalZOrder(int localZOrder) {
  if (parent_) {
    // The parent must do this, since its child list has to be marked for sorting. Without a parent
    // the value is just stored, and the one-argument addChild uses it later.
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

// ---- stage --------------------------------------------------------------------------------

void Node::onEnter() {
  running_ = true;
  // After an explicit pause() the services stay held on entering; resume() lets them go.
  if (!paused_) releaseServices();
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
}

void Node::onExit() {
  holdServices();
  running_ = false;
  // Cleared so that the next time on stage brings its own onEnterTransitionDidFinish.
  transitionFinished_ = false;
}

void Node::enterStage() {
  // Makes a repeated call harmless, so a node gets one onEnter for each stay on the stage.
  if (running_) return;
  RefPtr<Node> keep(this);
  onEnter();
  // Children added by onEnter itself have entered already (addChild to a running node).
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (!running_) break;  // an enter callback took this node off the stage again
    if (child->parent_ == this && !child->running_) child->enterStage();
  }
}

void Node::finishEnterTransition() {
  RefPtr<Node> keep(this);
  onEnterTransitionDidFinish();
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this && child->running_ && !child->transitionFinished_) {
      child->finishEnterTransition();
    }
  }
}

void Node::exitStage() {
  if (!running_) return;
  RefPtr<Node> keep(this);
  // Children leave first and the node last, the reverse of enterStage, so a child's onExit still
  // finds its parent running.
  for (const RefPtr<Node>& child : snapshot(children_)) {
    if (child->parent_ == this && child->running_) child->exitStage();
  }
  onExit();
}

void Node::cleanup() {
  RefPtr<Node> keep(this);
  stopAllActions();
  unscheduleAllCallbacks();
  for (const RefPtr<Node>& child : snapshot(children_)) child->cleanup();
}

void Node::pause() {
  paused_ = true;
  holdServices();
}

void Node::resume() {
  paused_ = false;
  // Off stage only the flag is cleared; the next onEnter then releases the services.
  if (running_) releaseServices();
}

void Node::holdServices() {
  Director* director = Director::getInstance();
  director->getScheduler()->pauseTarget(this);
  director->getActionManager()->pauseTarget(this);
}

void Node::releaseServices() {
  Director* director = Director::getInstance();
  director->getScheduler()->resumeTarget(this);
  director->getActionManager()->resumeTarget(this);
}

EventDispatcher* Node::getEventDispatcher() const {
  return Director::getInstance()->getEventDispatcher();
}

// ---- actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // An action given to a node that is off stage is added paused and waits for onEnter to release
  // it.
  Director::getInstance()->getActionManager()->addAction(action, this, isPaused());
  return action;
}

void Node::stopAction(Action* action) {
  Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopAllActions() {
  if (Director* director = Director::peekInstance()) {
    director->getActionManager()->removeAllActionsFromTarget(this);
  }
}

void Node::stopActionByTag(int tag) {
  Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- schedules ----------------------------------------------------------------------------

void Node::scheduleUpdate() {
  scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
  // The lambda holds a plain pointer, so a schedule does not keep its node alive; the destructor
  // unschedules it instead. The reference taken inside lasts for one call, so update() may remove
  // the node and still return into a live object.
  Director::getInstance()->getScheduler()->scheduleUpdate(this, priority, isPaused(),
                                                          [this](float dt) {
                                                            RefPtr<Node> keep(this);
                                                            update(dt);
                                                          });
}

void Node::unscheduleUpdate() {
  Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float /*dt*/) {}

void Node::schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
  // The node stays alive until its callback returns, even if the callback removes it.
  auto guarded = [this, callback = std::move(callback)](float dt) {
    RefPtr<Node> keep(this);
    callback(dt);
  };
  Director::getInstance()->getScheduler()->schedule(std::move(guarded), this, interval, repeat,
                                                    delay, isPaused(), key);
}

void Node::schedule(ScheduleCallback callback, float interval, const std::string& key) {
  schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(ScheduleCallback callback, const std::string& key) {
  schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::scheduleOnce(ScheduleCallback callback, float delay, const std::string& key) {
  // Repeat counts the calls after the first, so 0 gives a single call once the delay is over.
  schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
  Director::getInstance()->getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
  if (Director* director = Director::peekInstance()) {
    Scheduler* scheduler = director->getScheduler();
    const bool wasPaused = scheduler->isTargetPaused(this);
    scheduler->unscheduleAllForTarget(this);
    if (wasPaused) scheduler->pauseTarget(this);  // later schedules still start paused
  }
}

bool Node::isScheduled(const std::string& key) const {
  return Director::getInstance()->getScheduler()->isScheduled(key, this);
}

// ---- transforms ---------------------------------------------------------------------------

const AffineTransform& Node::getNodeToParentTransform() const {
  if (transformDirty_) {
    const Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = position_;
    // Adding the anchor cancels the shift below at scale 1, which puts the lower-left corner on
    // the position. For position (100, 50), size 40 x 20, anchor (0.5, 0.5) and scale 2, the
    // corner lands at (60, 30), or at (80, 40) when the anchor is ignored, since scaling still
    // spreads from the centre.
    if (ignoreAnchorPointForPosition_) origin += anchor;
    if (rotation_ == 0.0f) {
      // The common case, written out so that positions come through without rounding.
      nodeToParent_ = {scaleX_,
                       0.0f,
                       0.0f,
                       scaleY_,
                       origin.x - anchor.x * scaleX_,
                       origin.y - anchor.y * scaleY_};
    } else {
      // The steps apply from left to right. The anchor moves to the origin first, so that scale
      // and rotation turn about it, and scale comes before rotation so that it follows the node's
      // own axes.
      nodeToParent_ = AffineTransform::translation(-anchor.x, -anchor.y)
                          .concat(AffineTransform::scale(scaleX_, scaleY_))
                          .concat(AffineTransform::rotationClockwise(rotation_))
                          .concat(AffineTransform::translation(origin.x, origin.y));
    }
    transformDirty_ = false;
  }
  return nodeToParent_;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
  // Built from the parent chain and not from worldTransform_, which is only as fresh as the last
  // visit. The result is right even straight after a setter, at the cost of one concat per
  // ancestor.
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->getNodeToParentTransform());
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // For a 40 x 20 node with anchor (0.5, 0.5), the world point at its centre converts to (20, 10)
  // and comes out as (0, 0).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
  return convertToNodeSpaceAR(touch->getLocation());
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(
      Rect(0.0f, 0.0f, contentSize_.width, contentSize_.height));
}

// ---- drawing ------------------------------------------------------------------------------

bool Node::updateWorldTransform(const AffineTransform& parentTransform, bool parentDirty) {
  // A moved parent changes this node's world matrix although its local one is unchanged. The
  // result is passed on to the children, so one moved node refreshes the visible subtree under it.
  const bool dirty = parentDirty || worldDirty_;
  if (dirty) worldTransform_ = getNodeToParentTransform().concat(parentTransform);
  worldDirty_ = false;
  return dirty;
}

void Node::visitChildrenAndSelf(Renderer& renderer, bool dirty) {
  sortAllChildren();
  std::size_t i = 0;
  // Both loops share i, so the second goes on where the first stopped. With z values -1, 0 and 3
  // the order is -1, this node, 0, 3. The split relies on the list having just been sorted.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
    children_[i]->visit(renderer, worldTransform_, dirty);
  }
  draw(renderer, worldTransform_);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, worldTransform_, dirty);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
  // The children are skipped too and keep old world matrices. When the node is shown again, its
  // dirty result goes down to them and has them recomputed.
  if (!visible_) {
    // Whatever moved above us while hidden, we recompute when shown again.
    worldDirty_ = true;
    return;
  }
  const bool dirty = updateWorldTransform(parentTransform, parentDirty);
  visitChildrenAndSelf(renderer, dirty);
}

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*worldTransform*/) {}

}  // namespace ov
