// Levels for the workshop's tests: the first built-in layout as a level of the player's own, and
// small changes of it.
#pragma once

#include <functional>

#include "game/workshop/WorkshopLevel.h"

namespace workshoptest {

// Map 0, level 0's nine items and its own target: a level that keeps every rule.
inline WorkshopLevel firstLevel() {
  WorkshopLevel level;
  level.map = 0;
  level.target = 741;
  level.items = {{1, 640, 189},  {4, 135, 192},  {22, 667, 383},  {23, 836, 132}, {24, 322, 356},
                 {25, 497, 301}, {27, 115, 447}, {102, 861, 345}, {104, 365, 113}};
  return level;
}

inline WorkshopLevel firstLevelWith(const std::function<void(WorkshopLevel&)>& change) {
  WorkshopLevel level = firstLevel();
  change(level);
  return level;
}

}  // namespace workshoptest
