// The event handed to listener callbacks: which node's listener is being called, and a way to
// stop the event from reaching the listeners after this one.
#pragma once

#include <vector>

#include "engine/input/KeyCode.h"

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

class EventTouch : public Event {
 public:
  enum class EventCode { Began, Moved, Ended, Cancelled };
  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
  EventCode getEventCode() const { return code_; }
  const std::vector<Touch*>& getTouches() const { return touches_; }

 private:
  EventCode code_;
  std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
  KeyCode getKeyCode() const { return key_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode key_;
  bool pressed_;
};

}  // namespace ov
