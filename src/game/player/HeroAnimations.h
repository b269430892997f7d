// How each of the miner's moods is animated: the animation (and frame) name, its frames, their
// pace, how it plays and the sound it starts with. Index = HERO_STATE.
#pragma once

#include <array>

#include "game/player/HeroState.h"

enum class HeroPlayback {
  SWING_FOREVER,   // forwards then backwards, forever
  THREE_TIMES,     // three times, then back to blinking
  BLINK_AND_REST,  // once, a pause, and again, forever; the still frame shows in between
};

struct HeroAnimation {
  const char* name;  // frames are name_0_<j>.png, j from 0
  int frameCount;
  float secondsPerFrame;
  HeroPlayback playback;
  const char* sound;  // null: silent
};

inline constexpr int kHeroStateCount = 5;
// The rest between two blinks.
inline constexpr float kHeroBlinkRest = 2.0f;
inline constexpr unsigned kHeroMoodPlays = 3;

// The misspelt names are the resource names.
inline constexpr std::array<HeroAnimation, kHeroStateCount> kHeroAnimations = {{
    {"normal", 6, 0.08f, HeroPlayback::SWING_FOREVER, nullptr},
    {"laugh", 2, 0.12f, HeroPlayback::THREE_TIMES, "da_xiao.wav"},
    {"strenous", 6, 0.12f, HeroPlayback::SWING_FOREVER, "drop_hook.wav"},
    {"angery", 5, 0.08f, HeroPlayback::THREE_TIMES, "nao_huo.wav"},
    {"blink", 2, 0.08f, HeroPlayback::BLINK_AND_REST, nullptr},
}};

static_assert(kHeroAnimations[HERO_BLINK].playback == HeroPlayback::BLINK_AND_REST);
