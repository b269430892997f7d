// What a player learns of the items by playing a map: a picture's kind and how big it is tell
// what it brings and how hard it pulls, not its exact figures. Items of one kind whose pictures
// fall in the same size class look alike, so each is judged at the average of its look-alikes.
#pragma once

#include <map>
#include <utility>

#include "engine/base/Size.h"

class ItemLooks {
 public:
  struct Guess {
    float value = 0.0f;
    float weight = 0.0f;
  };

  // The size class of a picture: 0 small up to 3 huge, by its area.
  static int sizeClass(const ov::Size& picture);

  // Learns the valuables that appear on `map` and whose pictures the frame cache holds. With
  // `stonesTurn`, stones are judged as what the vehicle makes of them on `map`.
  static ItemLooks learn(int map, bool stonesTurn);

  // The guess for a valuable of that kind and picture; its kind's average when no look-alike
  // was learned, nothing when the kind is unknown.
  Guess guess(int kind, const ov::Size& picture) const;

 private:
  struct Sum {
    float value = 0.0f;
    float weight = 0.0f;
    int count = 0;
  };
  void add(int kind, int sizeClass, float value, float weight);

  std::map<std::pair<int, int>, Sum> byClass_;
  std::map<int, Sum> byKind_;
};
