// A player of the simulator: looks at the field each frame and says where to tap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "game/sim/FieldView.h"

class Bot {
 public:
  virtual ~Bot() = default;
  // The points to tap this frame for the player `playerIndex` of the view; each lies in that
  // player's touch rectangle. dt is the length of one frame.
  virtual std::vector<ov::Vec2> decide(const FieldView& view, std::size_t playerIndex,
                                       float dt) = 0;

  // The bot of that name ("greedy", "idle"); null for an unknown name.
  static std::unique_ptr<Bot> make(const std::string& name);
  // The names make() knows, for messages.
  static const char* names();
};
