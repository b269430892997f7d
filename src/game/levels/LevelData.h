// The level layouts as the program carries them: the text of data/levels/levels.txt, built in.
#pragma once

#include <string_view>

class LevelData {
 public:
  LevelData() = delete;
  // The whole file, as it was at build time.
  static std::string_view text();
};
