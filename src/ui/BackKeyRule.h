// The back key's rule on every screen: it closes the topmost panel rather than leaving the
// screen. Panels sit on the running scene under a fixed tag, so closing one is a tag look-up;
// what the key does when no panel is up is the screen's own choice.
#pragma once

#include <functional>

namespace ov {
class EventListenerKeyboard;
class Node;
}  // namespace ov

class BackKeyRule {
 public:
  BackKeyRule() = delete;

  // Registers a keyboard listener bound to owner (scene-graph priority, so it falls silent while
  // owner is paused or covered) that calls onBack when the back key is released; every other
  // key, and every press, is ignored. The dispatcher holds the listener until owner is destroyed.
  static ov::EventListenerKeyboard* listen(ov::Node* owner, std::function<void()> onBack);

  // Quits the modal panel open over the running scene (EXITABLE_LAYER_TAG); false when there
  // is none.
  static bool quitExitableLayer();
  // Quits the pause or level-end panel over the running level (GAME_PANEL_TAG) through its
  // WQExitableNode side; false when there is none.
  static bool quitGamePanel();
};
