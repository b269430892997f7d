// What a level may hold, the same limits the designed levels keep: how many items, where they
// may lie, which codes belong to which map and how much the field must be worth over the target.
#pragma once

#include <vector>

inline constexpr int kMinLayoutItems = 7;
inline constexpr int kMaxLayoutItems = 24;
// Design-space bounds of a position; x beyond 0 to 1024 only for an animal walking in, and then
// exactly at the edge it walks in from.
inline constexpr int kLayoutMinX = -50, kLayoutMaxX = 1068;
inline constexpr int kLayoutMinY = 22, kLayoutMaxY = 498;
inline constexpr int kLayoutFieldRight = 1024;
// The field must be worth this much over the target, so a player can miss a few catches.
inline constexpr double kLayoutReachFactor = 1.3;
// Targets a player may set: from a token sum to far beyond any field.
inline constexpr int kMinLayoutTarget = 100;
inline constexpr int kMaxLayoutTarget = 30000;

class LayoutLimits {
 public:
  LayoutLimits() = delete;
  // True for a code that a level of `map` may hold: the common items, the map's own valuables
  // and treasures, the diamonds, the map's jewels and its animals.
  static bool belongsToMap(int map, int code);
  // Every code of `map` in palette order: valuables, treasures, stones, bags, diamonds, jewels,
  // explosives, baffles, animals.
  static std::vector<int> codesOfMap(int map);
  // What a hook can bring in: the item's table value; lucky bags at their least, explosives,
  // baffles and jewels at nothing.
  static int worthOf(int code);
  static bool isAnimal(int code);
  // The target suggested for a field of this worth: the most the reach rule allows, in fives.
  static int suggestedTarget(int fieldWorth);
  // The most a field of this worth may ask for.
  static int largestTarget(int fieldWorth);
};
