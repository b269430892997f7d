// A level of the player's own, made in the workshop: the map it is played on, its target and its
// items with their places, in the 1024 x 768 design space of the built-in layouts (origin lower
// left). An animal may start facing right, walking into the field the other way.
#pragma once

#include <vector>

struct WorkshopItem {
  int code = 0;  // a valuable code, or 250 + an animal type
  int x = 0;
  int y = 0;
  bool turned = false;  // animals only: starts walking to the right
  bool operator==(const WorkshopItem&) const = default;
};

struct WorkshopLevel {
  int map = 0;
  int target = 0;
  std::vector<WorkshopItem> items;
  bool operator==(const WorkshopLevel&) const = default;
};
