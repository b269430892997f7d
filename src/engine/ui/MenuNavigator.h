// Menus driven by the arrow keys (a controller's D-pad sends them too): an arrow highlights the
// nearest target in its direction among those a tap could reach now, and Enter (a controller's
// A) or Space activates the highlighted one as a tap would. Targets are the items of the running
// scene's enabled, shown, unpaused menus, and the nodes the game names as taking taps of their
// own (activated by a tap at their centre), above the top-most modal panel (a node holding a
// swallowing touch listener of its own) and with their centres in the window. Each screen and
// panel names the target it starts on; the highlight is shown there as soon as it can be
// reached, so Enter works before any arrow. No key acts on a screen or panel that came up while
// it was down, nor when it repeats (HeldKeyGuard), nor while the front refuses it (RefusesKeys);
// such a key goes no further.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Node.h"
#include "engine/ui/HeldKeyGuard.h"
#include "engine/ui/KeyHighlight.h"

namespace ov {

class EventDispatcher;
class Scene;

class MenuNavigator {
 public:
  // Whether a node that is no menu item takes taps (a card, a level button).
  using TapTargetTest = std::function<bool(const Node&)>;
  // The touch id of the taps that activate such nodes.
  static constexpr int kTapTouchId = 2100;
  // The tag of the highlight's glow nodes.
  static constexpr int kHighlightTag = KeyHighlight::kTag;

  // Which start target wins: the first reachable main one, else the first reachable fallback.
  enum class StartRank { Main, Fallback };
  // Names the node as a target its screen or panel starts on.
  static void markStartTarget(Node& node, StartRank rank = StartRank::Main);

  // Listens to the dispatcher's keys at the fixed priority (below 0 hears keys before the
  // screens, whose back keys it leaves alone).
  MenuNavigator(EventDispatcher& dispatcher, int fixedPriority, TapTargetTest isTapTarget = {});
  // Stops listening and takes the highlight away.
  ~MenuNavigator();
  MenuNavigator(const MenuNavigator&) = delete;
  MenuNavigator& operator=(const MenuNavigator&) = delete;

  // The targets a tap could reach in the scene now, in draw order.
  std::vector<Node*> reachableTargets(Scene& scene) const;
  // What the keys act on now: the top-most modal panel of the scene, else the scene itself.
  Node* front(Scene& scene) const;

  // Once a frame: when nothing reachable is highlighted, highlights the reachable start target,
  // or, when the highlighted target has scrolled out of the window, its nearest sibling.
  void update();
  // Handles one key press; true when it moved the highlight or activated a target; an arrow
  // with nothing that way goes on to the screens.
  bool press(KeyCode key);
  // The highlighted target, if it is still reachable; null otherwise.
  Node* highlighted();

 private:
  // Whether the key event may act, by the guard and the front's own refusals.
  bool accepts(const EventKeyboard& event);
  void collect(Node* node, std::vector<Node*>& targets) const;
  // The highlighted target if it is among the targets; otherwise the highlight goes and null.
  Node* highlightedAmong(const std::vector<Node*>& targets);
  void activate(Node* target);
  void highlight(Node* target);

  EventDispatcher& dispatcher_;
  TapTargetTest isTapTarget_;
  RefPtr<EventListenerKeyboard> listener_;
  RefPtr<Node> highlighted_;
  KeyHighlight glow_;
  HeldKeyGuard guard_;
};

}  // namespace ov
