// The three ways to play, as GameData::gameMode holds them.
#pragma once

inline constexpr int kSingleMode = 0;
inline constexpr int kCooperativeMode = 1;
// Two players against each other on one screen (PK): nothing is paid, recorded or saved.
inline constexpr int kContestMode = 2;
inline constexpr int kGameModeCount = 3;
