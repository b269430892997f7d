// The five prop buttons of a level: how long each prop lasts, its two faces and where its
// button stands. Index = prop index (PropType).
#pragma once

#include <array>

#include "data/PropType.h"
#include "engine/base/Vec2.h"

// Seconds a prop stays active after a tap; 0 ends it on the next frame.
inline constexpr std::array<int, kPropCount> propDurations = {10, 0, 10, 15, 0};

struct PropPictures {
  const char* normal;
  const char* disabled;
};

inline constexpr std::array<PropPictures, kPropCount> propPictures = {{
    {"btn_prop_power_nor.png", "btn_prop_power_dis.png"},
    {"btn_prop_clock_nor.png", "btn_prop_clock_dis.png"},
    {"btn_prop_luck_nor.png", "btn_prop_luck_dis.png"},
    {"btn_prop_jewel_nor.png", "btn_prop_jewel_dis.png"},
    {"btn_prop_bomb_nor.png", "btn_prop_bomb_dis.png"},
}};

// Button places as fractions of the window: x is the button's right edge (the button stands
// half its width left of it), y its centre. Power, clock and luck stand at the right edge,
// jewel and bomb near the left one.
inline constexpr std::array<ov::Vec2, kPropCount> propButtonPlaces = {{
    {1.0f, 0.29947916f},
    {1.0f, 0.45572916f},
    {1.0f, 0.61197919f},
    {0.06875f, 0.45572916f},
    {0.06875f, 0.61197919f},
}};

// Prop i's button is the bottom bar's child with tag PROP_BUTTON_TAG + i.
inline constexpr int PROP_BUTTON_TAG = 0x0b70;
