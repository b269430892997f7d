// Where the fog banks lie, how large they are and how they drift. Positions are fractions of the
// window, so the fog covers the same part of the field at any window size.
#pragma once

#include <array>

#include "data/StoreCatalogue.h"
#include "engine/base/Vec2.h"

inline constexpr int kMaxFogSprites = 7;

// Fog bank i: its scale and its place as a fraction of the window.
inline constexpr std::array<float, kMaxFogSprites> fogScales = {1.5f, 2.5f,  1.0f, 1.75f,
                                                                1.5f, 1.25f, 2.5f};
inline constexpr std::array<ov::Vec2, kMaxFogSprites> fogPositions = {{
    {0.1953125f, 0.5859375f},
    {0.4609375f, 0.390625f},
    {0.80566406f, 0.5859375f},
    {0.71777344f, 0.13020833f},
    {0.12207031f, 0.3125f},
    {0.41503906f, 0.091145836f},
    {0.24414063f, 0.1328125f},
}};

// One drift, played forward, held 2 s, played back, for ever. A move is a fraction of the window
// plus a fixed number of points (the slow upward drift also leans one point sideways); a scale
// multiplies the bank's size.
struct FogDrift {
  enum class Kind { Move, Scale };
  Kind kind = Kind::Move;
  float seconds = 0.0f;
  ov::Vec2 windowFraction;  // Move
  ov::Vec2 points;          // Move
  float scale = 1.0f;       // Scale
};

inline constexpr int kFogDriftCount = 4;
inline constexpr float kFogDriftHoldSeconds = 2.0f;
inline constexpr std::array<FogDrift, kFogDriftCount> fogDrifts = {{
    {FogDrift::Kind::Move, 13.0f, {0.125f, 0.0f}, {0.0f, 0.0f}, 1.0f},
    {FogDrift::Kind::Move, 15.0f, {0.0f, 0.125f}, {1.0f, 0.0f}, 1.0f},
    {FogDrift::Kind::Scale, 11.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, 0.75f},
    {FogDrift::Kind::Scale, 11.0f, {0.0f, 0.0f}, {0.0f, 0.0f}, 1.25f},
}};

// The vehicles whose blowers push the fog away with every tap.
inline constexpr std::array<bool, kVehicleCount> vehicleBlowsFog = {false, false, true,
                                                                    false, true,  true};
// A tap sends every bank one window to the lower left over this time.
inline constexpr float kFogBlowSeconds = 12.0f;
