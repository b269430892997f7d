// The callbacks run last: they may start a new capture in place of this one's owner's.
#include "ui/options/KeyCapture.h"

#include <utility>

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"

// Registers a keyboard listener on construction and runs one of two callbacks when a fitting key
// goes down. The object then stays registered to stop that key's release as well. Its owner
// therefore has to keep it beyond the callback, and the dispatcher has to outlive it.
KeyCapture::KeyCapture(ov::EventDispatcher& dispatcher, std::function<void(ov::KeyCode)> onKey,
                       std::function<void()> onCancel)
    : dispatcher_(dispatcher),
      listener_(ov::EventListenerKeyboard::create()),
      onKey_(std::move(onKey)),
      onCancel_(std::move(onCancel)) {
  listener_->onKeyPressed = [this](ov::KeyCode key, ov::Event* event) {
    pressed(key, static_cast<ov::EventKeyboard*>(event)->getDevice(), event);
  };
  listener_->onKeyReleased = [this](ov::KeyCode key, ov::Event* event) { released(key, event); };
  dispatcher_.addEventListenerWithFixedPriority(listener_.get(), kPriority);
}

// The listener's functions hold this object's address, so it must leave the dispatcher before the
// object is gone.
KeyCapture::~KeyCapture() {
  dispatcher_.removeEventListener(listener_.get());
}

void KeyCapture::pressed(ov::KeyCode key, int device, ov::Event* event) {
  if (!waiting_) return;
  event->stopPropagation();
  const bool cancels = key == ov::KeyCode::Back;
  // Controllers keep their buttons: only the keyboard binds.
  if (!cancels && device != ov::EventKeyboard::kKeyboard) return;
  // The state is settled before the callback runs, so isWaiting already answers false inside it.
  waiting_ = false;
  held_ = key;
  if (cancels) {
    onCancel_();
  } else {
    onKey_(key);
  }
}

void KeyCapture::released(ov::KeyCode key, ov::Event* event) {
  // While it waits, even the release of a key pressed earlier is stopped, such as the one that
  // started the capture.
  if (waiting_ || key == held_) event->stopPropagation();
  if (key == held_) held_ = ov::KeyCode::None;
}
