// The money each level asks for: a base target per level slot (map * 23 + level) scaled by a
// factor per map, so the same layout can be tuned map by map.
#pragma once

#include <array>

inline constexpr int kMapCount = 4;
inline constexpr int kLevelsPerMap = 23;
inline constexpr int kLevelSlotCount = kMapCount * kLevelsPerMap;

inline constexpr std::array<float, kMapCount> targetFactor = {0.65f, 0.7f, 0.8f, 0.9f};

// clang-format off
inline constexpr std::array<int, kLevelSlotCount> levelTarget = {
    // map 0
    1140, 1020, 1295, 1425, 1000, 1200, 1120, 1090, 1225, 925, 2160, 1004,
    1385, 990, 1600, 1255, 3400, 1185, 1530, 1280, 1815, 2000, 4300,
    // map 1
    980, 1285, 1165, 804, 1305, 1265, 1040, 1025, 875, 1025, 3050, 1025,
    1315, 1275, 1275, 960, 1130, 1015, 1030, 1080, 1450, 600, 12697,
    // map 2
    1010, 1400, 1165, 1045, 1090, 1250, 1235, 1485, 1455, 1675, 1590, 1355,
    1185, 1450, 1250, 1260, 1425, 1935, 1560, 1675, 1540, 1585, 1435,
    // map 3
    980, 1060, 815, 820, 1535, 15200, 1250, 1100, 1580, 820, 1700, 1200,
    1100, 1425, 1650, 1710, 1330, 1410, 1610, 1230, 1530, 1160, 1500,
};
// clang-format on

// The target of one level: the single-precision product of the map's factor and the base
// target, truncated toward zero. Indices must be in range.
constexpr unsigned levelTargetMoney(int map, int level) {
  return static_cast<unsigned>(targetFactor[map] *
                               static_cast<float>(levelTarget[map * kLevelsPerMap + level]));
}
