// How the options panel names keys: as printed on a keyboard ("Space", "Down", "S", "F5"), the
// same in every language.
#pragma once

#include <string>

#include "engine/input/KeyCode.h"
#include "lib/options/PlayerOptions.h"

class KeyLabels {
 public:
  KeyLabels() = delete;

  // "Esc" for the back key, else the key's name with a capital.
  static std::string of(ov::KeyCode key);
  // The action's keys joined by " / "; back leads with "Esc", which always is back.
  static std::string ofAction(const PlayerOptions& options, KeyAction action);
  // The help panel's line of the level keys: the text's own (with the keys' names in its
  // language) while the keys are the defaults, else the claw, left claw and pause keys bound.
  static std::string helpLine(const PlayerOptions& options);
};
