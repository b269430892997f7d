// The player's own levels, kept in a file of their own in the writable folder
// ("workshop_levels.txt", one level code a line, newest last; drafts too), apart from the saved
// game so neither can harm the other. Written whole and atomically; a line that is no good level is
// skipped when reading (and lost at the next write), so one damaged line costs one level.
#pragma once

#include <string>
#include <vector>

#include "game/workshop/WorkshopLevel.h"

class OwnLevelShelf {
 public:
  static constexpr const char* kFileName = "workshop_levels.txt";
  // Levels kept at most; a longer file is read up to this many.
  static constexpr std::size_t kMaxLevels = 60;

  OwnLevelShelf() = delete;
  static std::vector<WorkshopLevel> load();
  // False (the file as it was) when it cannot be written.
  static bool save(const std::vector<WorkshopLevel>& levels);
};
