// The defaults repeat the keys the game always had, so a player who never opens the panel plays
// as before.
#include "lib/options/PlayerOptions.h"

#include <algorithm>

#include "toolchain/Ranges.h"

namespace {

using ov::KeyCode;

bool compete(KeyAction a, KeyAction b) {
  const auto isOnePlayerClaw = [](KeyAction action) { return action == KeyAction::Claw; };
  const auto isTwoPlayerClaw = [](KeyAction action) {
    return action == KeyAction::LeftClaw || action == KeyAction::RightClaw;
  };
  // The one claw and the two claws are never heard in the same level.
  return !((isOnePlayerClaw(a) && isTwoPlayerClaw(b)) ||
           (isTwoPlayerClaw(a) && isOnePlayerClaw(b)));
}

}  // namespace

PlayerOptions::KeyTable PlayerOptions::defaultKeys() {
  return {{
      {KeyCode::Space, KeyCode::Down},  // Claw
      {KeyCode::S, KeyCode::Space},     // LeftClaw
      {KeyCode::Down, KeyCode::Enter},  // RightClaw
      {KeyCode::P, KeyCode::Pause},     // Pause
      {KeyCode::Backspace},             // Back
  }};
}

bool PlayerOptions::isReserved(KeyCode key) {
  return key == KeyCode::Back || key == KeyCode::M;
}

std::optional<KeyAction> PlayerOptions::holderOf(KeyCode key, KeyAction wanted) const {
  for (std::size_t i = 0; i < kKeyActionCount; ++i) {
    const auto action = static_cast<KeyAction>(i);
    if (action == wanted || !compete(action, wanted)) continue;
    if (toolchain::ranges::find(keys[i], key) != keys[i].end()) return action;
  }
  return std::nullopt;
}

bool PlayerOptions::rebind(KeyAction action, KeyCode key) {
  if (key == KeyCode::None || isReserved(key) || holderOf(key, action)) return false;
  keys[static_cast<std::size_t>(action)] = {key};
  return true;
}
