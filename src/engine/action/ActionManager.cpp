#include "engine/action/ActionManager.h"

#include <algorithm>
#include <utility>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {

struct ActionManager::Element {
  Node* target = nullptr;
  std::vector<Action*> actions;  // one reference each; null once removed during a tick
  bool paused = false;
  bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
  removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  // One action object keeps one target's progress: running it twice would corrupt both.
  for (const auto& other : elements_) {
    if (std::find(other->actions.begin(), other->actions.end(), action) != other->actions.end()) {
      logErrorOnce("action", "an action that is already running was run again (clone it)");
      return;
    }
  }
  Element* element = find(target);
  if (!element) {
    elements_.push_back(std::make_unique<Element>());
    element = elements_.back().get();
    element->target = target;
    byTarget_[target] = element;
  }
  element->paused = paused;
  action->retain();
  element->actions.push_back(action);
  action->startWithTarget(target);
}

namespace {
// Takes an action out of its slot. Its reference moves into `released`, which the caller drops
// only after the books are straight: the last release may run destructors (of captured
// objects) that call back into the manager.
void takeOut(Action*& slot, std::vector<RefPtr<Action>>& released) {
  released.emplace_back(slot);
  std::exchange(slot, nullptr)->release();
}
}  // namespace

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  std::vector<RefPtr<Action>> released;
  for (auto& element : elements_) {
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end()) {
      takeOut(*it, released);
      break;
    }
  }
  if (!ticking_) purge();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  std::vector<RefPtr<Action>> released;
  if (Element* element = find(target)) {
    for (Action*& action : element->actions) {
      if (action && action->getTag() == tag) {
        takeOut(action, released);
        break;
      }
    }
  }
  if (!ticking_) purge();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  std::vector<RefPtr<Action>> released;
  if (Element* element = find(target)) {
    for (Action*& action : element->actions) {
      if (action) takeOut(action, released);
    }
    element->dead = true;
    byTarget_.erase(target);
  }
  if (!ticking_) purge();
}

void ActionManager::removeAllActions() {
  std::vector<RefPtr<Action>> released;
  for (auto& element : elements_) {
    for (Action*& action : element->actions) {
      if (action) takeOut(action, released);
    }
    element->dead = true;
  }
  byTarget_.clear();
  if (!ticking_) purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (Element* element = find(target)) {
    for (Action* action : element->actions) {
      if (action && action->getTag() == tag) return action;
    }
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Element* element = find(target);
  if (!element) return 0;
  return static_cast<std::size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                                [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  Element* element = find(target);
  return element && element->paused;
}

void ActionManager::purge() {
  for (auto& element : elements_) {
    std::erase(element->actions, nullptr);
    if (element->actions.empty() && !element->dead) {
      element->dead = true;
      byTarget_.erase(element->target);
    }
  }
  std::erase_if(elements_, [](const auto& e) { return e->dead; });
}

void ActionManager::update(float dt) {
  const bool outerTick = !ticking_;
  ticking_ = true;
  // Elements are only freed by the purge at the end, so indices and pointers stay valid while
  // actions add and remove; actions and elements added during the tick lie beyond the counts
  // taken here and start with the next tick.
  const std::size_t elementCount = elements_.size();
  for (std::size_t e = 0; e < elementCount; ++e) {
    Element* element = elements_[e].get();
    if (element->dead || element->paused) continue;
    RefPtr<Node> keepTarget(element->target);  // an action may remove its own node
    const std::size_t actionCount = element->actions.size();
    for (std::size_t a = 0; a < actionCount && !element->dead; ++a) {
      if (element->paused) break;  // paused by an action of its own
      Action* action = element->actions[a];
      if (!action) continue;
      RefPtr<Action> keepAction(action);
      action->step(dt);
      if (element->dead || element->actions[a] != action) continue;  // removed meanwhile
      if (action->isDone()) {
        action->stop();
        if (element->actions[a] == action) {
          element->actions[a] = nullptr;
          action->release();
        }
      }
    }
  }
  if (outerTick) {
    ticking_ = false;
    purge();
  }
}

}  // namespace ov
