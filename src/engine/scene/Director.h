// The director: the scene stack, the design resolution (exact fit), the frame interval, pause,
// and one frame of the engine per step(dt). The desktop loop calls step() at 60 Hz; tests call
// it directly to drive the game deterministically.
//
// A frame (step): run the main-thread task queue; apply the pending scene change; tick the
// scheduler (which ticks the action manager first) unless paused; draw the running scene
// through the renderer, if one is set; drain the autorelease pool. update(dt) is a step that
// draws nothing: a loop behind the clock catches up with those and draws only its last step.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/AppIdentity.h"
#include "engine/base/Color.h"
#include "engine/base/InstanceSlot.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/TaskQueue.h"
#include "engine/base/Vec2.h"

namespace ov {

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Director {
 public:
  static Director* getInstance();
  // The instance if there is one, without creating it (used by destructors at shutdown).
  static Director* peekInstance();
  // Ends the running scene and every stacked one (exit, cleanup), drains the pool and deletes
  // the director with its scheduler, action manager and event dispatcher. For tests and exit.
  static void destroyInstance();

  // ---- scenes: every change takes effect at the start of the next step ------------------
  // Old scenes exit completely before the new one enters; no transitions.
  void runWithScene(Scene* scene);
  // The running scene exits, is cleaned up and released.
  void replaceScene(Scene* scene);
  // The running scene exits while covered and stays alive; it enters again when uncovered.
  void pushScene(Scene* scene);
  // Popping the last scene ends the director (isEndRequested()).
  void popScene();
  // The scene that is on stage (null before the first scene change has been applied).
  Scene* getRunningScene() const;
  std::size_t getSceneStackSize() const { return stack_.size(); }

  // ---- geometry -------------------------------------------------------------------------
  // Exact fit: the design area is stretched over the whole frame on both axes.
  void setDesignResolutionSize(float width, float height);
  Size getWinSize() const { return designSize_; }
  Size getVisibleSize() const { return designSize_; }
  Vec2 getVisibleOrigin() const { return {0.0f, 0.0f}; }
  // The window in pixels.
  void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }
  // A window point in pixels (origin top left, y down) to a world point (origin lower left).
  Vec2 convertToGL(const Vec2& windowPoint) const;
  // A world point to window pixels (origin top left, y down).
  Vec2 convertToUI(const Vec2& worldPoint) const;

  // ---- timing and running ---------------------------------------------------------------
  void setAnimationInterval(double seconds);
  double getAnimationInterval() const { return animationInterval_; }
  // Paused: no scheduled callback or action runs; scene changes, input and drawing go on.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  void step(float dt);
  void update(float dt);
  unsigned getTotalFrames() const { return totalFrames_; }
  // Asks the loop to stop after this frame.
  void end() { endRequested_ = true; }
  bool isEndRequested() const { return endRequested_; }
  // The launch sequence turns the statistics display off; there is no display to show.
  void setDisplayStats(bool show) { displayStats_ = show; }
  bool isDisplayStats() const { return displayStats_; }

  // ---- services -------------------------------------------------------------------------
  // May be null: then frames are not drawn.
  void setRenderer(Renderer* renderer) { renderer_ = renderer; }
  Renderer* getRenderer() const { return renderer_; }
  void setClearColor(Color4B color) { clearColor_ = color; }
  Color4B getClearColor() const { return clearColor_; }
  Scheduler* getScheduler() const { return scheduler_.get(); }
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  TaskQueue& getTaskQueue() { return taskQueue_; }

 private:
  friend class InstanceSlot<Director>;
  Director();
  ~Director();
  // A step's work but the drawing and the pool: the tasks, the scene change, the scheduler.
  void advance(float dt);
  void applyPendingScene();
  bool isStacked(const Scene* scene) const;
  void shutdownScenes();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  TaskQueue taskQueue_;

  std::vector<RefPtr<Scene>> stack_;
  RefPtr<Scene> runningScene_;
  RefPtr<Scene> nextScene_;

  Size designSize_ = app::kDesignSize;
  Size frameSize_ = app::kDesignSize;
  double animationInterval_ = 1.0 / 60.0;
  bool paused_ = false;
  bool endRequested_ = false;
  bool displayStats_ = false;
  unsigned totalFrames_ = 0;
  Renderer* renderer_ = nullptr;
  Color4B clearColor_{0, 0, 0, 255};
};

}  // namespace ov
