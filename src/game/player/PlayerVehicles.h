// What each vehicle makes of its player (index = CarType): where the vehicle, the miner and the
// hooks stand, as multiples of the vehicle's body size B from the player's origin, how many
// hooks it has and what they can do.
#pragma once

#include <array>

#include "engine/base/Vec2.h"

struct PlayerVehicle {
  const char* bodyFrame;  // B is the size of this frame
  ov::Vec2 carAt;
  ov::Vec2 heroAt;
  ov::Vec2 hooksAt;  // a second hook hangs at the same point
  int hookCount;
  bool canRecall;          // a tap recalls a flying hook, or lets a returning load go
  bool breaksBaffle;       // baffles are blown up instead of stopping the hook
  float powerBonus;        // added to the game data's power rate for every hook made
  bool stonesToValuables;  // a caught stone becomes one of the map's treasures
};

inline constexpr int kPlayerVehicleCount = 6;

inline constexpr std::array<PlayerVehicle, kPlayerVehicleCount> kPlayerVehicles = {{
    {"car0_body.png", {0.0f, -0.5f}, {0.0f, 0.5f}, {-0.05f, -0.7f}, 1, false, false, 0.0f, false},
    {"car1_body.png", {0.05f, -0.3f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, true, false, 0.0f, false},
    {"car2_body.png", {0.0f, -0.55f}, {0.1f, 0.6f}, {0.1f, -0.7f}, 1, false, false, 0.0f, false},
    {"car3_body.png", {0.0f, -0.25f}, {0.1f, 0.65f}, {0.0f, -0.675f}, 1, false, true, 0.5f, false},
    {"car4_body.png", {0.0f, -0.35f}, {0.05f, 0.45f}, {0.0f, -0.6f}, 1, false, true, 0.0f, true},
    {"car5_body_0.png", {0.0f, -0.35f}, {0.1f, 0.6f}, {0.0f, -0.7f}, 2, false, true, 0.0f, false},
}};

// The row of a vehicle type; vehicle 0's for a type outside 0 to 5.
constexpr const PlayerVehicle& playerVehicle(int type) {
  const bool known = type >= 0 && type < kPlayerVehicleCount;
  return kPlayerVehicles[static_cast<std::size_t>(known ? type : 0)];
}
