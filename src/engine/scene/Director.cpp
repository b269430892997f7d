/*
 * Drives the engine frame by frame and decides which scene is on stage. Scene calls only edit the
 * stack and record the wanted scene in nextScene_; applyPendingScene(), reached through advance()
 * from both step() and update(), carries out the change. The scheduler, action manager and event
 * dispatcher are created and owned here, and actions get their time through a scheduled callback.
 * Scenes have to be shut down before the director is deleted, an order destroyInstance() keeps.
 */
#include "engine/scene/Director.h"

#include <utility>

#include "engine/action/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace ov {

Director* Director::getInstance() {
  return InstanceSlot<Director>::get([] { return new Director(); });
}

Director* Director::peekInstance() {
  return InstanceSlot<Director>::peek();
}

void Director::destroyInstance() {
  Director* director = InstanceSlot<Director>::peek();
  if (!director) return;
  // Scenes leave while the slot is still filled, so their exit and cleanup code can reach the
  // director and its services.
  director->shutdownScenes();
  // The slot is empty while the director dies: nodes that die with its services cannot call
  // back into it.
  InstanceSlot<Director>::reset();
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {
  ActionManager* actions = actionManager_.get();
  // Actions are ticked only through this callback, so a pause that skips the scheduler stops them
  // as well.
  scheduler_->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                             [actions](float dt) { actions->update(dt); });
}

Director::~Director() {
  // Nodes still alive after this (held by tests) find no director and skip the bookkeeping.
  taskQueue_.clear();
}

void Director::shutdownScenes() {
  // The local reference keeps the scene alive through its own exit and cleanup, whatever those do
  // to the members.
  RefPtr<Scene> running = runningScene_;
  if (running && running->isRunning()) running->exitStage();
  if (running) running->cleanup();
  for (const RefPtr<Scene>& scene : stack_) {
    // The running scene is normally on the stack too and has just been cleaned up.
    if (scene != running) scene->cleanup();
  }
  runningScene_ = nullptr;
  nextScene_ = nullptr;
  stack_.clear();
  // Released before the pool is cleared, so this local does not keep the scene alive past the end
  // of the shutdown.
  running = nullptr;
  eventDispatcher_->removeAllEventListeners();
  AutoreleasePool::getInstance()->clear();
}

// ---- scenes -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (!stack_.empty()) {
    logErrorOnce("director", "runWithScene while a scene is already running; replacing it");
    replaceScene(scene);
    return;
  }
  pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (stack_.empty()) {
    pushScene(scene);
    return;
  }
  stack_.back() = scene;
  // A second request before the next step overwrites this one, so only the last wanted scene
  // enters.
  nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  stack_.emplace_back(scene);
  nextScene_ = scene;
}

void Director::popScene() {
  if (stack_.empty()) return;
  stack_.pop_back();
  if (stack_.empty()) {
    end();
    return;
  }
  nextScene_ = stack_.back();
}

Scene* Director::getRunningScene() const {
  return runningScene_.get();
}

bool Director::isStacked(const Scene* scene) const {
  for (const auto& stacked : stack_) {
    if (stacked.get() == scene) return true;
  }
  return false;
}

void Director::applyPendingScene() {
  // Emptying the member first makes it possible to tell a request made during exitStage() or
  // cleanup() from the one being applied.
  RefPtr<Scene> next = std::move(nextScene_);
  nextScene_ = nullptr;
  // A push followed by a pop within one frame ends here: the wanted scene is the running one
  // again, and nothing exits or enters.
  if (!next || next == runningScene_) return;
  if (RefPtr<Scene> old = runningScene_) {
    old->exitStage();
    // A scene that left the stack for good is cleaned up; one only covered by a push is not.
    if (!isStacked(old.get())) old->cleanup();
    runningScene_ = nullptr;
    // A change asked for while the old scene was leaving (a store that moves the game on as it
    // closes) wins over the one being applied.
    if (nextScene_) {
      next = std::move(nextScene_);
      nextScene_ = nullptr;
    }
  }
  // Set before enterStage(), so entering code already sees itself as the running scene. A change
  // it asks for waits in nextScene_ until the next frame.
  runningScene_ = next;
  next->enterStage();
  if (runningScene_ == next && next->isRunning()) next->finishEnterTransition();
}

// ---- geometry -----------------------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height) {
  // Sizes that are not positive are ignored because the point conversions divide by both the
  // design and the frame size.
  if (width <= 0.0f || height <= 0.0f) return;
  designSize_ = Size(width, height);
}

void Director::setFrameSize(float width, float height) {
  if (width <= 0.0f || height <= 0.0f) return;
  frameSize_ = Size(width, height);
}

Vec2 Director::convertToGL(const Vec2& windowPoint) const {
  const float sx = designSize_.width / frameSize_.width;
  const float sy = designSize_.height / frameSize_.height;
  // With a 960 x 640 design in a 1920 x 1280 frame, window point (480, 320) becomes (240, 480);
  // convertToUI() turns that back into (480, 320).
  return {windowPoint.x * sx, (frameSize_.height - windowPoint.y) * sy};
}

Vec2 Director::convertToUI(const Vec2& worldPoint) const {
  const float sx = frameSize_.width / designSize_.width;
  const float sy = frameSize_.height / designSize_.height;
  return {worldPoint.x * sx, frameSize_.height - worldPoint.y * sy};
}

// ---- running ------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
  if (seconds > 0.0) animationInterval_ = seconds;
}

void Director::pause() {
  paused_ = true;
}
void Director::resume() {
  paused_ = false;
}

void Director::step(float dt) {
  advance(dt);
  if (renderer_) {
    renderer_->beginFrame(clearColor_);
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::identity(), false);
    renderer_->endFrame();
  }
  // Drained last, so objects autoreleased during the frame last until drawing is done.
  AutoreleasePool::getInstance()->clear();
}

void Director::update(float dt) {
  advance(dt);
  AutoreleasePool::getInstance()->clear();
}

void Director::advance(float dt) {
  // Tasks run first, so a scene change asked for by a task takes effect in this same frame.
  taskQueue_.runPending();
  applyPendingScene();
  if (!paused_) scheduler_->update(dt);
  ++totalFrames_;
}

}  // namespace ov
