// A player of the simulator: looks at the field each frame and says where to tap.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Vec2.h"
#include "game/sim/FieldView.h"

struct SimulateOptions;

class Bot {
 public:
  virtual ~Bot() = default;
  // The points to tap this frame for the player `playerIndex` of the view; each lies in that
  // player's touch rectangle or on a prop button. dt is the length of one frame.
  virtual std::vector<ov::Vec2> decide(const FieldView& view, std::size_t playerIndex,
                                       float dt) = 0;

  // The bot the options name: the player model of their skill and seed, or the idle bot. The
  // options are the parsed ones, so the names are known.
  static std::unique_ptr<Bot> make(const SimulateOptions& options);
};
