// Where the play field puts its players in each mode (index = gameMode: single, co-operative,
// contest) and which taps belong to each: the lower three quarters of the window, whole in
// single play, split down the middle for two. Contest players also know their side.
#pragma once

#include <array>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "game/player/PlayerStandPosType.h"

struct PlayerSeat {
  float x;          // the player's x, a fraction of the window width
  float touchLeft;  // the touch rectangle's left edge and width, fractions of the width
  float touchWidth;
  PlayerStandPosType stand;  // read only in contest mode
};

struct PlayerPlacement {
  int playerCount;
  std::array<PlayerSeat, 2> seats;
  bool setsStandTypes;
};

// Every player stands at this fraction of the window height.
inline constexpr float kPlayerHeightShare = 0.835f;
// Taps above this fraction of the height belong to nobody (the top bar lives there).
inline constexpr float kTouchHeightShare = 0.75f;
inline constexpr int kPlayerModeCount = 3;

inline constexpr std::array<PlayerPlacement, kPlayerModeCount> kPlayerPlacements = {{
    {1, {{{0.5f, 0.0f, 1.0f, STAND_LEFT}, {}}}, false},
    {2, {{{0.3f, 0.0f, 0.5f, STAND_LEFT}, {0.7f, 0.5f, 0.5f, STAND_RIGHT}}}, false},
    {2, {{{0.3f, 0.0f, 0.5f, STAND_LEFT}, {0.7f, 0.5f, 0.5f, STAND_RIGHT}}}, true},
}};

// A touch rectangle in whole points, as Player::setTouchRect takes it.
struct PlayerTouchRect {
  int x, y, w, h;
  bool operator==(const PlayerTouchRect&) const = default;
};

// The placement of a game mode; single play's for a mode outside 0 to 2.
constexpr const PlayerPlacement& playerPlacement(int gameMode) {
  const bool known = gameMode >= 0 && gameMode < kPlayerModeCount;
  return kPlayerPlacements[static_cast<std::size_t>(known ? gameMode : 0)];
}

// The seat's point in a window of the given size.
constexpr ov::Vec2 seatPosition(const PlayerSeat& seat, const ov::Size& window) {
  return ov::Vec2(seat.x * window.width, kPlayerHeightShare * window.height);
}

// The seat's touch rectangle in a window of the given size, each value truncated.
constexpr PlayerTouchRect seatTouchRect(const PlayerSeat& seat, const ov::Size& window) {
  return {static_cast<int>(seat.touchLeft * window.width), 0,
          static_cast<int>(seat.touchWidth * window.width),
          static_cast<int>(kTouchHeightShare * window.height)};
}
