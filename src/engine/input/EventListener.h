// Listeners: callbacks the event dispatcher calls. A listener is bound either to a node
// (scene-graph priority: ordered by draw order, paused with the node, skipped while the node is
// off stage or hidden) or to a fixed priority (negative: before the scene graph, lower first;
// positive: after it).
#pragma once

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/KeyCode.h"

namespace ov {

class Event;
class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard };

  Type getType() const { return type_; }
  // A disabled listener is skipped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // The node of a scene-graph listener, or null.
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }
  bool isRegistered() const { return registered_; }

 protected:
  explicit EventListener(Type type) : type_(type) {}

 private:
  friend class EventDispatcher;
  Type type_;
  bool enabled_ = true;
  bool registered_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long long order_ = 0;  // order of registration
};

// One touch at a time. A touch is claimed by returning true from onTouchBegan; only then does
// the listener get the touch's moved, ended and cancelled. A swallowing listener that claims a
// touch keeps it from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();
  EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
  bool init() { return true; }

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;
  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;
};

// Every touch of an event that no one-by-one listener swallowed, together.
class EventListenerTouchAllAtOnce : public EventListener {
 public:
  static EventListenerTouchAllAtOnce* create();
  EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
  bool init() { return true; }

  using Callback = std::function<void(const std::vector<Touch*>&, Event*)>;
  Callback onTouchesBegan;
  Callback onTouchesMoved;
  Callback onTouchesEnded;
  Callback onTouchesCancelled;
};

// Keys. Keyboard listeners of hidden nodes still hear keys (the back key is not about what is
// drawn); paused and off-stage nodes' listeners do not.
class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();
  EventListenerKeyboard() : EventListener(Type::Keyboard) {}
  bool init() { return true; }

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;
};

}  // namespace ov
