// Downloaded ad pictures are outside input: before one is kept in the ad folder its bytes must be
// a whole PNG or JPEG picture of a size the game can decode without exhausting memory.
#pragma once

#include <string>
#include <string_view>

// The largest width or height an ad picture may declare; ad art is drawn far smaller.
inline constexpr int kMaxAdPictureSide = 4096;

// True when the bytes are a well-formed PNG or JPEG file (every chunk or segment inside the
// file, PNG CRCs right) whose declared width and height are both in 1..kMaxAdPictureSide;
// otherwise false with the reason in problem.
bool isAcceptableAdPicture(std::string_view bytes, std::string& problem);
