// The top bar's numbers by map: how long a level lasts and which four bijoux the map's panel
// shows, in slot order, with where the slots sit on the panel.
#pragma once

#include <array>

#include "data/LevelTargets.h"
#include "engine/base/Vec2.h"
#include "game/items/ValuableTable.h"

// Seconds of a level on maps 0 to 3.
inline constexpr std::array<int, kMapCount> timeLimitByMap = {58, 54, 52, 50};

inline constexpr int kBijouSlotCount = 4;

inline constexpr std::array<std::array<int, kBijouSlotCount>, kMapCount> bijouCodesByMap = {{
    {151, 154, 155, 157},
    {152, 153, 156, 158},
    {151, 152, 156, 157},
    {153, 154, 155, 158},
}};

// Slot centres as fractions of the bijou panel's size.
inline constexpr std::array<ov::Vec2, kBijouSlotCount> bijouSlotPos = {{
    {0.27586207f, 0.55737704f},
    {0.44137931f, 0.55737704f},
    {0.60689658f, 0.55737704f},
    {0.77241379f, 0.55737704f},
}};
