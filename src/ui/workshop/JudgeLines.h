// The lines "orevault level --code CODE --progress" prints, read back into a fairness report:
// one line per game, then the report, which the judge needs not read.
#pragma once

#include <string_view>

#include "ui/workshop/LevelJudge.h"

class JudgeLines {
 public:
  JudgeLines() = delete;
  // Adds one game line to `progress`; false for a line that is no game line.
  static bool read(std::string_view line, LevelJudge::Progress& progress);
};
