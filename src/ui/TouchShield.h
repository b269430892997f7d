// The touch rule of the panels laid over a screen or a level: one listener bound to the panel
// that swallows every touch it claims, so that nothing beneath the panel receives it.
#pragma once

#include <functional>

namespace ov {
class Event;
class EventListenerTouchOneByOne;
class Node;
class Touch;
}  // namespace ov

class TouchShield {
 public:
  // Decides whether the panel claims a touch that begins; a claimed touch is swallowed.
  using BeganHandler = std::function<bool(ov::Touch*, ov::Event*)>;

  TouchShield() = delete;

  // Registers a swallowing one-by-one touch listener bound to owner (scene-graph priority, so it
  // falls silent while owner is paused or covered) that asks onBegan about each new touch, and
  // returns it for further handlers. The dispatcher holds the listener until it is removed or
  // owner is destroyed.
  static ov::EventListenerTouchOneByOne* listen(ov::Node* owner, BeganHandler onBegan);
};
