// The ad picture check reads the size from the file's own header fields, so a hostile download
// is refused before any decoder sees it.
#include "ops/AdPictureCheck.h"

#include <cstddef>
#include <cstdint>

namespace {

std::uint32_t readBigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

bool isAcceptableSide(std::uint32_t side) {
  return side >= 1 && side <= kMaxAdPictureSide;
}

bool isAcceptablePng(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The signature is followed by the IHDR chunk: length, "IHDR", width, height.
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature) return false;
  if (bytes.substr(12, 4) != "IHDR") return false;
  return isAcceptableSide(readBigEndian(bytes, 16, 4)) &&
         isAcceptableSide(readBigEndian(bytes, 20, 4));
}

// Start-of-frame markers carry the picture size; every other marker segment is skipped by its
// length. C4 (Huffman tables), C8 (reserved) and CC (arithmetic tables) are not frames.
bool isStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isAcceptableJpeg(std::string_view bytes) {
  if (bytes.size() < 4 || static_cast<std::uint8_t>(bytes[0]) != 0xFF ||
      static_cast<std::uint8_t>(bytes[1]) != 0xD8) {
    return false;
  }
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return false;
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    const std::uint32_t length = readBigEndian(bytes, at + 2, 2);
    if (length < 2) return false;
    if (isStartOfFrame(marker)) {
      // Segment: length, precision, height, width.
      if (at + 9 > bytes.size()) return false;
      return isAcceptableSide(readBigEndian(bytes, at + 5, 2)) &&
             isAcceptableSide(readBigEndian(bytes, at + 7, 2));
    }
    at += 2 + length;
  }
  return false;
}

}  // namespace

bool isAcceptableAdPicture(std::string_view bytes) {
  return isAcceptablePng(bytes) || isAcceptableJpeg(bytes);
}
