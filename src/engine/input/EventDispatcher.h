// Delivers touches and keys to listeners.
//
// Order for every event: fixed priorities below 0 (lower first), then scene-graph listeners
// from the top-most node down (the reverse of draw order; several listeners of one node in the
// order they were added), then fixed priorities above 0. Skipped: disabled listeners, and
// scene-graph listeners whose node is paused or off stage, or (touch only) hidden by itself or
// an ancestor. Listeners may be added and removed from inside callbacks: a listener removed
// during dispatch is not called again; one added during dispatch hears the next event.
#pragma once

#include <map>
#include <set>
#include <span>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/input/Event.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListener.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace ov {

class Node;

struct TouchPoint {
  int id = 0;
  Vec2 location;  // world points
};

class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

  // The dispatcher retains the listener. A listener can be registered once.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for the scene graph (refused, logged).
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  void removeEventListener(EventListener* listener);
  // The listeners bound to the node (and, if recursive, to its descendants).
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  std::size_t getListenerCount() const;

  // Entry points for the app loop (and tests).
  void touchesBegan(std::span<const TouchPoint> points);
  void touchesMoved(std::span<const TouchPoint> points);
  void touchesEnded(std::span<const TouchPoint> points);
  void touchesCancelled(std::span<const TouchPoint> points);
  void touchBegan(int id, const Vec2& location) {
    const TouchPoint p{id, location};
    touchesBegan({&p, 1});
  }
  void touchMoved(int id, const Vec2& location) {
    const TouchPoint p{id, location};
    touchesMoved({&p, 1});
  }
  void touchEnded(int id, const Vec2& location) {
    const TouchPoint p{id, location};
    touchesEnded({&p, 1});
  }
  void touchCancelled(int id, const Vec2& location) {
    const TouchPoint p{id, location};
    touchesCancelled({&p, 1});
  }
  // Keys from a device (EventKeyboard::kKeyboard, or a controller's slot).
  void keyPressed(KeyCode key, int device = EventKeyboard::kKeyboard);
  void keyReleased(KeyCode key, int device = EventKeyboard::kKeyboard);

  // The keys pressed and not released since (a press of one of them again is a repeat).
  const std::set<DeviceKey>& getKeysDown() const { return keysDown_; }
  // Forgets the keys down without a release (the window lost the focus and will not hear it).
  void forgetKeysDown() { keysDown_.clear(); }

  // Whether a touch listener that swallows is bound to the node itself (a modal panel's).
  bool hasSwallowingTouchListener(const Node* node) const;

  // Touches that are down now.
  std::size_t getActiveTouchCount() const { return activeTouches_.size(); }

 private:
  // Registers a checked listener: bound to the node (scene graph, priority 0) or to none.
  void enlist(EventListener* listener, Node* node, int fixedPriority);
  std::vector<EventListener*> orderedListeners(EventListener::Type type) const;
  bool isListenerAvailable(const EventListener* listener, bool touch) const;
  void dispatchTouches(int code, std::span<const TouchPoint> points);
  void dispatchKey(KeyCode key, bool pressed, int device);
  void purge();

  std::vector<RefPtr<EventListener>> listeners_;
  std::map<int, RefPtr<Touch>> activeTouches_;
  std::set<DeviceKey> keysDown_;
  unsigned long long nextOrder_ = 0;
  int dispatching_ = 0;
  bool needsPurge_ = false;
};

}  // namespace ov
