// The pixel size a PNG file declares in its header, read without decoding the picture: what a
// texture without a drawing device keeps of a picture file.
#pragma once

#include <optional>
#include <string>

namespace ov {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The width and height of the PNG at the full path; empty when the file cannot be read or does
// not start with a PNG signature and its header chunk.
std::optional<PixelSize> readPngSize(const std::string& fullPath);

}  // namespace ov
