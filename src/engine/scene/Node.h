// The scene-graph node: placement (position, anchor point, content size, scale, rotation),
// looks that cascade down the tree (visibility, opacity, colour), children ordered by z then
// arrival, the running state with its enter/exit callbacks, and the node's actions, schedules
// and event listeners, which pause with it.
//
// Coordinates are points, origin lower left, y up. A node's local space has its origin at the
// lower-left corner of its content box; its position places the anchor point in the parent.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Scheduler.h"

namespace ov {

class Action;
class EventDispatcher;
class Renderer;
class Touch;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  // Public so that ov::create<T>() and game classes built "construct, then init()" can use it.
  Node();
  ~Node() override;
  virtual bool init() { return true; }

  // ---- children -------------------------------------------------------------------------
  // A child that already has a parent is refused (logged). Adding to a running parent enters
  // the child at once. The short forms call the long ones (override those to redirect).
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);

  // With cleanup the child's actions and schedules stop for good; without, it only leaves the
  // stage (and is paused until it enters again).
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeFromParent();  // with cleanup
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeAllChildren();  // with cleanup
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  // The first child (in z / arrival order) with the tag or name.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Sorted by z, equal z in order of arrival. Copy it before a loop that may add or remove.
  const std::vector<Node*>& getChildren() const;
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // Re-sorts the child among its siblings; it counts as the latest arrival at its new z.
  virtual void reorderChild(Node* child, int localZOrder);

  // ---- placement ------------------------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

  // Normalised (0..1 across the content box). Node, Scene and Layer keep (0, 0) for placement;
  // Scene and Layer report (0.5, 0.5) and ignore it for positioning (their position is their
  // lower-left corner) so that they scale and rotate about their centre. Sprites use (0.5, 0.5).
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  // When set, the position places the lower-left corner instead of the anchor point.
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // getScale() is meaningful when both axes agree; it returns scale x.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // ---- looks ----------------------------------------------------------------------------
  // An invisible node draws nothing, nor do its children, and its touch listeners are skipped.
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  // Opacity and colour cascade: displayed = parent's displayed * own / 255 (per channel).
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return realOpacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  // A node that does not cascade keeps its own opacity or colour to itself: its children see
  // what it was handed by its parent (colour layers, whose fill is not a tint for their content).
  void setCascadeOpacityEnabled(bool enabled);
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // ---- ordering, identity -----------------------------------------------------------------
  virtual void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // ---- stage ------------------------------------------------------------------------------
  bool isRunning() const { return running_; }
  // The engine calls onEnter on a node before entering its children, and onExit after its
  // children have exited. Overrides call the base first in onEnter and last in onExit. The
  // base onEnter marks the node running and lets its actions, schedules and listeners go
  // (unless pause() holds them); the base onExit holds them.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();
  // Stops actions and schedules of this node and all its children, for good.
  virtual void cleanup();

  // Pauses / resumes this node's actions, schedules and event listeners. Not inherited by
  // children. Off stage they are held as well; an explicit pause lasts through leaving and
  // re-entering the stage (a level paused under a pushed scene stays paused when uncovered)
  // until resume().
  virtual void pause();
  virtual void resume();
  // True while actions, schedules and listeners are held: paused, or off stage.
  bool isPaused() const { return paused_ || !running_; }

  // The director's event dispatcher, where listeners bound to this node are registered.
  EventDispatcher* getEventDispatcher() const;

  // ---- actions ----------------------------------------------------------------------------
  // The action starts on the next step (advanced by that step's dt). Returns the action.
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopAllActions();
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // ---- schedules --------------------------------------------------------------------------
  // update(dt) every frame at the given priority (lower first; equal priorities in the order
  // scheduled).
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);

  // Keyed callbacks. interval 0 = every frame. repeat n calls the callback n + 1 times
  // (kRepeatForever: until unscheduled). delay is the wait before the first call; after it the
  // calls come every interval. Scheduling a key again replaces the earlier schedule.
  using ScheduleCallback = std::function<void(float)>;
  void schedule(ScheduleCallback callback, float interval, unsigned repeat, float delay,
                const std::string& key);
  void schedule(ScheduleCallback callback, float interval, const std::string& key);
  void schedule(ScheduleCallback callback, const std::string& key);
  void scheduleOnce(ScheduleCallback callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  // Every keyed callback and the update schedule.
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // ---- transforms -------------------------------------------------------------------------
  // Node to parent: translate by -anchor (in points), scale, rotate clockwise, translate to the
  // position. Cached until a placement setter dirties it.
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // Relative to the anchor point instead of the lower-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
  // The content box in the parent's space.
  Rect getBoundingBox() const;

  // ---- drawing ----------------------------------------------------------------------------
  // Draws the subtree: nothing when invisible; else children with negative z, the node itself,
  // then the other children (equal z in arrival order). parentDirty says the parent's world
  // transform changed since the last visit.
  virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty);
  // Draws this node alone; worldTransform maps its local space to world points.
  virtual void draw(Renderer& renderer, const AffineTransform& worldTransform);

 protected:
  // The parts of visit that a clipping node wraps (push a clip, visitChildrenAndSelf, pop):
  // updates the cached world transform and returns whether it changed.
  bool updateWorldTransform(const AffineTransform& parentTransform, bool parentDirty);
  const AffineTransform& getWorldTransformCache() const { return worldTransform_; }
  void visitChildrenAndSelf(Renderer& renderer, bool dirty);
  void sortAllChildren() const;

  // Called when the displayed opacity or colour changed (a sprite refreshes its vertices).
  virtual void updateColor() {}
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

 private:
  friend class Director;

  void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name);
  void detachChild(Node* child, bool cleanup);
  // The engine's walk of a subtree onto and off the stage.
  void enterStage();
  void finishEnterTransition();
  void exitStage();
  void markTransformDirty();
  // Holds or lets go the node's actions and schedules in the director's services.
  void holdServices();
  void releaseServices();

  Node* parent_ = nullptr;
  mutable std::vector<Node*> children_;  // one reference each
  mutable bool childrenOrderDirty_ = false;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool ignoreAnchorPointForPosition_ = false;

  mutable AffineTransform nodeToParent_;
  mutable bool transformDirty_ = true;  // nodeToParent_ must be recomputed
  AffineTransform worldTransform_;
  bool worldDirty_ = true;  // worldTransform_ must be recomputed at the next visit

  bool visible_ = true;
  std::uint8_t opacityForChildren() const;
  Color3B colorForChildren() const;

  std::uint8_t realOpacity_ = 255, displayedOpacity_ = 255, inheritedOpacity_ = 255;
  Color3B realColor_, displayedColor_, inheritedColor_;
  bool cascadeOpacity_ = true;
  bool cascadeColor_ = true;

  int localZOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  int tag_ = INVALID_TAG;
  std::string name_;

  bool running_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;  // by pause(), until resume()
};

}  // namespace ov
