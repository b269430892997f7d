// The keys of a level on the desktop: keys and controller buttons land as taps in a player's
// touch rectangle, the pause keys (a controller's Start) pause by the pause button's rule, M
// switches the sound anywhere, and a key bound to back is the back key anywhere (Escape always
// is). The keyboard's keys are the player's options (by default one player taps with Space or
// Down; two players with S or Space on the left, Down or Enter on the right; P or the Pause key
// pause; Backspace is back); controllers tap with A (any one for one player; controller 1 left,
// controller 2 right). Keys that mean nothing here go on to the other listeners.
#pragma once

#include <optional>

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/KeyCode.h"

namespace ov {
class EventDispatcher;
}
class GameScene;

class LevelKeys {
 public:
  // Touch ids of the taps keys make, one per player, clear of mice, fingers and scripts.
  static constexpr int kFirstTouchId = 2000;

  // Listens to the dispatcher's keys at the fixed priority (below 0: before the screens).
  LevelKeys(ov::EventDispatcher& dispatcher, int fixedPriority);
  // Stops listening.
  ~LevelKeys();
  LevelKeys(const LevelKeys&) = delete;
  LevelKeys& operator=(const LevelKeys&) = delete;

  // The player (0 left or only, 1 right) whose tap the key of the device is, in the mode
  // (the game data's gameMode: 0 one player, else two); none when it is no tap.
  static std::optional<int> playerFor(int gameMode, int device, ov::KeyCode key);
  // Where that player's tap lands in the running level: its touch rectangle's centre; none
  // while no level runs (not started, paused, a panel up, or another scene in front).
  static std::optional<ov::Vec2> tapPoint(int player);

  // Handles one key press from the device; true when it was a tap, a pause, the sound switch or
  // a bound back key (then handed on as the back key).
  bool press(ov::KeyCode key, int device);
  // Handles one key release; true when it was a bound back key (handed on as the back key).
  bool release(ov::KeyCode key, int device);

 private:
  // The game scene when it is the running scene; null otherwise.
  static GameScene* runningLevel();
  static bool isBoundBack(ov::KeyCode key, int device);
  void tap(int player, ov::Vec2 at);

  ov::EventDispatcher& dispatcher_;
  ov::RefPtr<ov::EventListenerKeyboard> listener_;
};
