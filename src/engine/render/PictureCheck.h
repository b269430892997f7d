// The whole-structure check every picture file passes before a decoder sees it. A PNG must be a
// chain of chunks that each lie inside the file and carry the right CRC, from its header chunk to
// its end chunk; a JPEG a chain of marker segments that each lie inside the file, from its start
// to its end marker, with a bounded number of scans. The declared size must be within limits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct PictureLimits {
  int maxSide = 8192;                       // widest and highest a picture may declare
  std::uint64_t maxPixels = 4096u * 4096u;  // width times height
};

enum class PictureKind { Png, Jpeg };

struct PictureLayout {
  PictureKind kind = PictureKind::Png;
  PixelSize size;
};

// The kind and declared size of a whole, well-formed picture within the limits; empty with the
// reason in problem otherwise.
std::optional<PictureLayout> checkPicture(std::string_view bytes, const PictureLimits& limits,
                                          std::string& problem);

}  // namespace ov
