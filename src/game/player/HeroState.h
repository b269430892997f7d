// The miner's moods; each plays the animation of the same name (see HeroAnimations.h).
#pragma once

enum HERO_STATE {
  HERO_NORMAL = 0,     // a hook is out
  HERO_LAUGH = 1,      // a load worth 100 or more came in
  HERO_STRENUOUS = 2,  // the hook touched something heavier than 100
  HERO_ANGRY = 3,      // the hook came back empty
  HERO_BLINK = 4,      // at rest
};
