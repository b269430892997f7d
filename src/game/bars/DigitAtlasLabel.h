// The bars' number labels: digits cut from a ten-cell character map, "0" first, each cell a
// tenth of the picture's width (truncated) and its full height.
#pragma once

#include <string>

#include "engine/ui/LabelAtlas.h"

// A label showing text in the digits of charMapFile; a missing picture gives a label that
// draws nothing (the engine reports the name once).
ov::LabelAtlas* createDigitAtlasLabel(const std::string& text, const std::string& charMapFile);
