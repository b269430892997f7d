// The base of every listener: a callback set the event dispatcher calls. A listener is bound
// either to a node (scene-graph priority: ordered by draw order, paused with the node, skipped
// while the node is off stage or, for touches, hidden) or to a fixed priority (negative: before
// the scene graph, lower first; positive: after it).
#pragma once

#include "engine/base/Ref.h"

namespace ov {

class Node;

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

}  // namespace ov
