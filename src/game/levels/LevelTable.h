// The 92 level layouts: per slot (map x 23 + level) the number of items, their codes and their
// positions in a 1024 x 768 design space with the origin at the lower left. A code below 250 is
// a valuable code; 250 or more is an animal of type code - 250.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/LevelTargets.h"
#include "engine/base/Vec2.h"

inline constexpr int kLevelItemColumns = 30;
inline constexpr int kAnimalCodeBase = 250;

class LevelTable {
 public:
  // Fills `table` from the text of a layouts file. On failure `table` is unchanged and `error`
  // says where and what is wrong ("slot 12, line 140: count 31 is more than 30").
  static bool parse(std::string_view text, LevelTable& table, std::string& error);
  // The built-in layouts, parsed once. A damaged built-in file is logged once; its levels are
  // then empty.
  static const LevelTable& builtIn();

  std::array<int, kLevelSlotCount> levelItemCount{};
  std::array<std::array<int, kLevelItemColumns>, kLevelSlotCount> levelItemCode{};
  std::array<std::array<ov::Vec2, kLevelItemColumns>, kLevelSlotCount> levelItemPos{};
};
