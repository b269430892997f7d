// Runs the actions of every node. Targets are not retained (a node removes its actions when it
// is destroyed), but a target and its action are kept alive while the action steps, so an
// action may remove or destroy its own node. Actions added during a tick start with the next.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ov {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Retains the action and starts it on the target. `paused` is the target's paused state.
  void addAction(Action* action, Node* target, bool paused);
  // Stop actions at once and release them; safe from inside an action's step (the manager
  // drops them after the tick). ByTag removes the target's first action with that tag.
  void removeAction(Action* action);
  void removeActionByTag(int tag, const Node* target);
  void removeAllActionsFromTarget(const Node* target);
  void removeAllActions();
  // The target's first running action with the tag, or null; the manager keeps its reference.
  Action* getActionByTag(int tag, const Node* target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

  // A paused target's actions keep their progress and do not step. The state lives with the
  // target's actions: a target without any is not tracked, and each addAction sets it anew.
  void pauseTarget(const Node* target);
  void resumeTarget(const Node* target);
  bool isTargetPaused(const Node* target) const;

  // Steps every action of every unpaused target by dt; finished actions are stopped and dropped.
  void update(float dt);

 private:
  struct Element;
  Element* find(const Node* target) const;
  void purge();

  std::vector<std::unique_ptr<Element>> elements_;  // targets in the order first seen
  std::unordered_map<const Node*, Element*> byTarget_;
  bool ticking_ = false;
};

}  // namespace ov
