// "Press the new key": while it waits it hears every key before anything else does. The first
// key pressed on the keyboard is handed to its callback; the back key (Escape, a controller's B)
// cancels instead. Until that key is released again nothing else hears it, so the key just
// bound does not also act on the panel (a key bound to back would close it); other keys pressed
// while it waits go nowhere. Its owner keeps it until it starts another or goes.
#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"

namespace ov {
class EventDispatcher;
}

class KeyCapture {
 public:
  // Ahead of the level's keys and the menus' highlight, which sit at -20 and -10.
  static constexpr int kPriority = -40;

  // Starts waiting. onKey gets the key pressed; onCancel runs when the back key was pressed.
  KeyCapture(ov::EventDispatcher& dispatcher, std::function<void(ov::KeyCode)> onKey,
             std::function<void()> onCancel);
  // Stops listening.
  ~KeyCapture();
  KeyCapture(const KeyCapture&) = delete;
  KeyCapture& operator=(const KeyCapture&) = delete;

  bool isWaiting() const { return waiting_; }

 private:
  void pressed(ov::KeyCode key, int device, ov::Event* event);
  void released(ov::KeyCode key, ov::Event* event);

  ov::EventDispatcher& dispatcher_;
  ov::RefPtr<ov::EventListenerKeyboard> listener_;
  std::function<void(ov::KeyCode)> onKey_;
  std::function<void()> onCancel_;
  bool waiting_ = true;
  ov::KeyCode held_ = ov::KeyCode::None;  // taken, and not released yet
};
