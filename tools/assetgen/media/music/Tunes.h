// The two music loops of the game.
#pragma once

#include "media/music/Score.h"

namespace assetgen::media {

// Menu: a light, bouncy folk tune in G on marimba over banjo strums and a two-step bass.
Score menuTune();

// In the mine: a steadier, busier tune in D, harmonica over banjo rolls, walking bass and a
// train beat.
Score gameTune();

}  // namespace assetgen::media
