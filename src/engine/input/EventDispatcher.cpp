/*
 * Keeps the registered listeners and carries touches and keys to them in priority order. A touch
 * goes first to the one-by-one listeners, which can claim and swallow it; what is left goes as a
 * group to the all-at-once listeners. Callbacks may add or remove listeners while a dispatch runs:
 * removal only clears a flag, and purge() drops the entries once the outermost dispatch has ended.
 * Active touches and held keys are remembered between calls, so that moves, ends and key repeats
 * can be matched to their beginning.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/EventTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "toolchain/Ranges.h"

namespace ov {

namespace {
// dispatchTouches casts these values to EventTouch::EventCode, so their order must match that
// enum.
enum Code { kBegan, kMoved, kEnded, kCancelled };

// Draw order of every node of the running scene: negative-z children, the node, the rest.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
  const auto& children = node->getChildren();
  std::size_t i = 0;
  // Relies on children being sorted by local z. With children at z -1, 0 and 2, the first gets 0,
  // the node itself 1 and the others 2 and 3.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    numberInDrawOrder(children[i], order, next);
  }
  order[node] = next++;
  for (; i < children.size(); ++i) numberInDrawOrder(children[i], order, next);
}

// One hidden ancestor is enough to hide the node.
bool isShown(const Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}
}  // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() {
  removeAllEventListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    logErrorOnce("input", "scene-graph listener without a listener or a node");
    return;
  }
  enlist(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener,
                                                        int fixedPriority) {
  if (!listener) return;
  if (fixedPriority == 0) {
    logErrorOnce("input", "fixed priority 0 is reserved for scene-graph listeners");
    return;
  }
  enlist(listener, nullptr, fixedPriority);
}

// The growing order_ settles ties between equal priorities. Adding during a dispatch may
// reallocate listeners_, which is why the callback loops walk lists of their own from
// orderedListeners().
void EventDispatcher::enlist(EventListener* listener, Node* node, int fixedPriority) {
  if (listener->registered_) {
    logErrorOnce("input", "a listener was registered twice");
    return;
  }
  listener->node_ = node;
  listener->fixedPriority_ = fixedPriority;
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  for (auto& entry : listeners_) {
    if (entry.get() == listener) {
      // Clearing the flag silences the listener at once, even in the middle of a dispatch; the
      // entry itself may stay until a later purge().
      listener->registered_ = false;
      needsPurge_ = true;
    }
  }
  purge();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  for (auto& entry : listeners_) {
    if (entry->registered_ && entry->node_ == node) {
      entry->registered_ = false;
      needsPurge_ = true;
    }
  }
  // The walk over listeners_ has to be finished here, since each nested call may purge and so
  // reshape the vector.
  if (recursive) {
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
  }
  purge();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& entry : listeners_) entry->registered_ = false;
  needsPurge_ = true;
  purge();
}

std::size_t EventDispatcher::getListenerCount() const {
  return static_cast<std::size_t>(std::count_if(listeners_.begin(), listeners_.end(),
                                                [](const auto& l) { return l->registered_; }));
}

void EventDispatcher::purge() {
  // Running dispatches hold plain pointers from orderedListeners(), so the owning entries must
  // outlive them. The count covers callbacks that dispatch again; the outermost dispatch purges at
  // its end.
  if (dispatching_ > 0 || !needsPurge_) return;
  // Moved out first: releasing a listener may destroy captured objects that call back in.
  std::vector<RefPtr<EventListener>> dropped;
  for (auto& entry : listeners_) {
    if (!entry->registered_) {
      if (entry->type_ == EventListener::Type::TouchOneByOne) {
        // Old claims are dropped so that a listener added again later does not start out with
        // them.
        static_cast<EventListenerTouchOneByOne*>(entry.get())->claimedTouches_.clear();
      }
      entry->node_ = nullptr;
      dropped.push_back(std::move(entry));
    }
  }
  // Entries moved out above are null now. List and flag are in order before dropped is destroyed
  // on return, so a destructor that calls back in finds a consistent dispatcher.
  std::erase(listeners_, nullptr);
  needsPurge_ = false;
}

// Asked again right before each callback, because an earlier callback may have removed or disabled
// the listener, or paused or hidden its node. Fixed-priority listeners skip the node checks, and
// visibility counts only for touches.
bool EventDispatcher::isListenerAvailable(const EventListener* listener, bool touch) const {
  if (!listener->registered_ || !listener->enabled_) return false;
  if (listener->fixedPriority_ != 0) return true;
  const Node* node = listener->node_;
  if (!node || !node->isRunning() || node->isPaused()) return false;
  return !touch || isShown(node);
}

// Returns negative fixed priorities, then scene-graph listeners, then positive ones, for example
// -10, -5, the scene, 3. The pointers are borrowed from listeners_ and stay valid only while
// purging is held off.
std::vector<EventListener*> EventDispatcher::orderedListeners(EventListener::Type type) const {
  std::vector<EventListener*> negative, graph, positive;
  for (const auto& entry : listeners_) {
    EventListener* l = entry.get();
    if (!l->registered_ || l->type_ != type) continue;
    if (l->fixedPriority_ < 0)
      negative.push_back(l);
    else if (l->fixedPriority_ > 0)
      positive.push_back(l);
    else
      graph.push_back(l);
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    // order_ gives each pair a definite order, which std::sort needs because it does not keep
    // equal elements in place.
    return a->order_ < b->order_;
  };
  std::sort(negative.begin(), negative.end(), byPriority);
  std::sort(positive.begin(), positive.end(), byPriority);
  if (!graph.empty()) {
    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    if (Director* director = Director::peekInstance()) {
      if (Scene* scene = director->getRunningScene()) numberInDrawOrder(scene, drawOrder, next);
    }
    auto rank = [&drawOrder](const EventListener* l) {
      auto it = drawOrder.find(l->node_);
      // Numbers start at 0, so a node outside the running scene ranks below every drawn node and
      // comes last in this group.
      return it == drawOrder.end() ? -1 : it->second;
    };
    // Top-most (drawn last) first; listeners of one node in the order they were added.
    std::sort(graph.begin(), graph.end(), [&](const EventListener* a, const EventListener* b) {
      const int ra = rank(a), rb = rank(b);
      if (ra != rb) return ra > rb;
      return a->order_ < b->order_;
    });
  }
  std::vector<EventListener*> all;
  all.reserve(negative.size() + graph.size() + positive.size());
  all.insert(all.end(), negative.begin(), negative.end());
  all.insert(all.end(), graph.begin(), graph.end());
  all.insert(all.end(), positive.begin(), positive.end());
  return all;
}

// Turns the points into Touch objects, offers each one singly to the one-by-one listeners, passes
// the unswallowed rest on together, and forgets the touches when they end or are cancelled.
void EventDispatcher::dispatchTouches(int code, std::span<const TouchPoint> points) {
  // The touches of this event, kept alive for the whole dispatch.
  std::vector<RefPtr<Touch>> touches;
  for (const TouchPoint& p : points) {
    if (code == kBegan) {
      auto old = activeTouches_.find(p.id);
      if (old != activeTouches_.end()) {
        // A touch that began twice without ending: forget the first one's claims.
        for (auto& entry : listeners_) {
          if (entry->type_ != EventListener::Type::TouchOneByOne) continue;
          std::erase(static_cast<EventListenerTouchOneByOne*>(entry.get())->claimedTouches_,
                     old->second.get());
        }
        activeTouches_.erase(old);
      }
      RefPtr<Touch> touch(new Touch(p.id, p.location));
      touch->release();  // the RefPtr holds the only reference
      activeTouches_[p.id] = touch;
      touches.push_back(touch);
    } else {
      auto it = activeTouches_.find(p.id);
      if (it == activeTouches_.end()) continue;  // never began: ignore
      // An end or cancel at the known location leaves the touch as it was; a move is passed on
      // even when the location is the same.
      if (code == kMoved || p.location != it->second->getLocation()) {
        it->second->moveTo(p.location);
      }
      touches.push_back(it->second);
    }
  }
  if (touches.empty()) return;

  ++dispatching_;
  const auto codeEnum = static_cast<EventTouch::EventCode>(code);
  std::vector<Touch*> unswallowed;
  const auto oneByOne = orderedListeners(EventListener::Type::TouchOneByOne);
  for (const RefPtr<Touch>& touch : touches) {
    // Each touch gets an event of its own, so stopping one does not stop the others in the same
    // batch.
    EventTouch event(codeEnum, {touch.get()});
    bool swallowed = false;
    for (EventListener* base : oneByOne) {
      auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
      if (!isListenerAvailable(listener, true)) continue;
      // The callback may remove its own listener or node; these handles keep both alive until this
      // round is over.
      RefPtr<EventListener> keepListener(listener);
      RefPtr<Node> keepNode(listener->node_);
      event.setCurrentTarget(listener->node_);
      auto& claimed = listener->claimedTouches_;
      bool isClaimed = false;
      if (code == kBegan) {
        if (listener->onTouchBegan) {
          // Called through a copy, since the callback may replace the listener's own function
          // while it runs.
          auto callback = listener->onTouchBegan;
          isClaimed = callback(touch.get(), &event);
          // A listener that removed itself in the callback gets no claim, yet can still swallow
          // this beginning.
          if (isClaimed && listener->registered_) claimed.push_back(touch.get());
        }
      } else {
        auto it = std::find(claimed.begin(), claimed.end(), touch.get());
        if (it == claimed.end()) continue;
        isClaimed = true;
        // Erased before the callback, which may change the claims and leave the iterator invalid.
        // A move keeps the claim for the events that follow.
        if (code != kMoved) claimed.erase(it);
        auto callback = code == kMoved   ? listener->onTouchMoved
                        : code == kEnded ? listener->onTouchEnded
                                         : listener->onTouchCancelled;
        if (callback) callback(touch.get(), &event);
      }
      // Swallowing needs a claim. The claiming listener also receives the later moves and the end,
      // so it holds those back from the listeners behind it in the same way.
      if (isClaimed && listener->swallowTouches_) {
        swallowed = true;
        break;
      }
      // Stopping works without a claim but covers only this event; the next move of the touch is
      // offered afresh.
      if (event.isStopped()) {
        swallowed = true;
        break;
      }
    }
    if (!swallowed) unswallowed.push_back(touch.get());
  }

  if (!unswallowed.empty()) {
    EventTouch event(codeEnum, unswallowed);
    // Ordered only now, so listeners that the callbacks above added or removed are taken into
    // account.
    for (EventListener* base : orderedListeners(EventListener::Type::TouchAllAtOnce)) {
      auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
      if (!isListenerAvailable(listener, true)) continue;
      RefPtr<EventListener> keepListener(listener);
      RefPtr<Node> keepNode(listener->node_);
      event.setCurrentTarget(listener->node_);
      auto callback = code == kBegan   ? listener->onTouchesBegan
                      : code == kMoved ? listener->onTouchesMoved
                      : code == kEnded ? listener->onTouchesEnded
                                       : listener->onTouchesCancelled;
      if (callback) callback(unswallowed, &event);
      // The group shares one event, so stopping it ends the delivery of all these touches.
      if (event.isStopped()) break;
    }
  }

  if (code == kEnded || code == kCancelled) {
    for (const RefPtr<Touch>& touch : touches) {
      // Claims of listeners that could not hear the end (paused meanwhile) go too.
      for (auto& entry : listeners_) {
        if (entry->type_ != EventListener::Type::TouchOneByOne) continue;
        std::erase(static_cast<EventListenerTouchOneByOne*>(entry.get())->claimedTouches_,
                   touch.get());
      }
      auto it = activeTouches_.find(touch->getId());
      // A callback may have begun a new touch with the same id; that one is a different object and
      // must stay active.
      if (it != activeTouches_.end() && it->second == touch) activeTouches_.erase(it);
    }
  }
  --dispatching_;
  purge();
}

void EventDispatcher::touchesBegan(std::span<const TouchPoint> points) {
  dispatchTouches(kBegan, points);
}
void EventDispatcher::touchesMoved(std::span<const TouchPoint> points) {
  dispatchTouches(kMoved, points);
}
void EventDispatcher::touchesEnded(std::span<const TouchPoint> points) {
  dispatchTouches(kEnded, points);
}
void EventDispatcher::touchesCancelled(std::span<const TouchPoint> points) {
  dispatchTouches(kCancelled, points);
}

void EventDispatcher::keyPressed(KeyCode key, int device) {
  dispatchKey(key, true, device);
}
void EventDispatcher::keyReleased(KeyCode key, int device) {
  dispatchKey(key, false, device);
}

// Goes by binding, type and the swallow setting alone; whether the listener is enabled or its node
// is paused plays no part.
bool EventDispatcher::hasSwallowingTouchListener(const Node* node) const {
  return toolchain::ranges::any_of(listeners_, [node](const RefPtr<EventListener>& listener) {
    if (listener->node_ != node || listener->getType() != EventListener::Type::TouchOneByOne)
      return false;
    return static_cast<const EventListenerTouchOneByOne*>(listener.get())->isSwallowTouches();
  });
}

void EventDispatcher::dispatchKey(KeyCode key, bool pressed, int device) {
  ++dispatching_;
  const DeviceKey deviceKey{key, device};
  // The insert fails when the key is already down, which marks a repeat. Keys are held per device,
  // so a press of the same key on a second device is not a repeat. The set is updated before the
  // callbacks, so a nested dispatch sees the new state.
  const bool repeat = pressed && !keysDown_.insert(deviceKey).second;
  if (!pressed) keysDown_.erase(deviceKey);
  EventKeyboard event(key, pressed, device, repeat);
  for (EventListener* base : orderedListeners(EventListener::Type::Keyboard)) {
    auto* listener = static_cast<EventListenerKeyboard*>(base);
    // Passing false leaves visibility out: a listener on a hidden node still hears keys while the
    // node is running and not paused.
    if (!isListenerAvailable(listener, false)) continue;
    RefPtr<EventListener> keepListener(listener);
    RefPtr<Node> keepNode(listener->node_);
    event.setCurrentTarget(listener->node_);
    if (auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased) {
      callback(key, &event);
    }
    if (event.isStopped()) break;
  }
  --dispatching_;
  purge();
}

}  // namespace ov
