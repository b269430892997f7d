// A surface encoded as PNG bytes in memory, so that the caller decides how the file is written
// (a new file renamed into place) and hears of every failed write.
#pragma once

#include <string>

struct SDL_Surface;

namespace ov {

// The PNG file of the surface's pixels in out; false (out empty) when it cannot be encoded.
bool encodePng(SDL_Surface* surface, std::string& out);

}  // namespace ov
