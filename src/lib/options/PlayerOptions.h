// The player's own choices, apart from progress: the language, the two sound levels, the drawing
// device, calm effects and the keys of each action. They live in a file of their own beside the
// store (host/OptionsFile); the store keeps only what its format has always held.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/RendererChoice.h"

// What a bound key does. The claw of one player and the two claws of two players never meet in
// one level, so only the two-player claws compete with each other; pause and back compete with
// every action.
enum class KeyAction { Claw, LeftClaw, RightClaw, Pause, Back };
inline constexpr std::size_t kKeyActionCount = 5;

struct PlayerOptions {
  static constexpr int kMaxVolume = 100;
  static constexpr int kVolumeStep = 10;
  // An action answers to at most this many keys (the defaults give some two).
  static constexpr std::size_t kMaxKeysPerAction = 2;
  using Keys = std::vector<ov::KeyCode>;
  using KeyTable = std::array<Keys, kKeyActionCount>;

  // One of the six text languages ("en", "zh", "fr", "ru", "ko", "ja"), or empty: the system's
  // (in a browser the browser's) language, as on the first start.
  std::string language;
  int musicVolume = kMaxVolume;    // 0..kMaxVolume
  int effectsVolume = kMaxVolume;  // 0..kMaxVolume
  // The drawing device of the next start (a window cannot change it while it is open).
  ov::RendererChoice renderer = ov::RendererChoice::Auto;
  // Fewer sparks, no turning glow and no twinkling stars, for players bothered by flashing.
  bool calmEffects = false;
  KeyTable keys = defaultKeys();

  // Space or Down drop the one claw; S or Space the left one and Down or Enter the right one;
  // P or the Pause key pause; Backspace is back (beside Escape, which always is).
  static KeyTable defaultKeys();

  const Keys& keysOf(KeyAction action) const { return keys[static_cast<std::size_t>(action)]; }
  // The keys that no action may take: Escape stays back so a player can always leave a panel,
  // M switches the sound everywhere.
  static bool isReserved(ov::KeyCode key);
  // The action other than `wanted` that holds the key where both act at once; none when the key
  // is free for `wanted`.
  std::optional<KeyAction> holderOf(ov::KeyCode key, KeyAction wanted) const;
  // Makes key the action's one key. False, and nothing changes, for None, a reserved key or a
  // key another competing action holds.
  bool rebind(KeyAction action, ov::KeyCode key);

  bool operator==(const PlayerOptions&) const = default;
};
