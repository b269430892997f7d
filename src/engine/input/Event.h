// The event handed to listener callbacks: which node's listener is being called, and a way to
// stop the event from reaching the listeners after this one.
#pragma once

namespace ov {

class Node;
class Touch;

class Event {
 public:
  enum class Type { Touch, Keyboard };

  explicit Event(Type type) : type_(type) {}
  virtual ~Event() = default;

  Type getType() const { return type_; }
  // The node the called listener is bound to (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* node) { currentTarget_ = node; }
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }

 private:
  Type type_;
  Node* currentTarget_ = nullptr;
  bool stopped_ = false;
};

}  // namespace ov
