// A bot that never taps: the level runs out its time untouched.
#pragma once

#include "game/sim/Bot.h"

class IdleBot : public Bot {
 public:
  std::vector<ov::Vec2> decide(const FieldView& view, std::size_t playerIndex,
                               float dt) override;
};
