// Downloaded ad pictures are outside input: before one is kept in the ad folder its bytes must be
// a PNG or JPEG picture of a size the game can decode without exhausting memory.
#pragma once

#include <string_view>

// The largest width or height an ad picture may declare; ad art is drawn far smaller.
inline constexpr int kMaxAdPictureSide = 4096;

// True when the bytes start like a PNG or JPEG file whose declared width and height are both in
// 1..kMaxAdPictureSide. Only the header is read; decoding errors are found when it is shown.
bool isAcceptableAdPicture(std::string_view bytes);
