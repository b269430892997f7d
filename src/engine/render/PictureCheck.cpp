// Both walks only move forward through the bytes, so the check costs one pass over the file
// whatever the file claims.
#include "engine/render/PictureCheck.h"

#include <cstddef>

#include "engine/storage/Crc32.h"

namespace ov {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::size_t kPngChunkFrame = 12;  // length, type and CRC around the data
constexpr std::uint32_t kPngLargestLength = 0x7fffffffu;
constexpr std::uint32_t kPngHeaderLength = 13;
// Progressive pictures take a pass per scan; real ones have about ten.
constexpr int kJpegMaxScans = 64;

// The caller must have made sure that at + count lies inside the bytes; up to four bytes fit the
// result. The bytes 01 02 give 1 * 256 + 2 = 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Without the cast to unsigned, a byte such as 0x89 could be sign-extended where char is
    // signed and set all the higher bits.
    value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  }
  return value;
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

std::optional<PixelSize> withinLimits(std::uint32_t width, std::uint32_t height,
                                      const PictureLimits& limits, std::string& problem) {
  const auto side = static_cast<std::uint32_t>(limits.maxSide);
  if (width == 0 || height == 0) {
    problem = "it declares no pixels";
  } else if (width > side || height > side || std::uint64_t{width} * height > limits.maxPixels) {
    problem = "it declares " + std::to_string(width) + "x" + std::to_string(height) +
              " pixels, more than a picture may have";
  } else {
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
  }
  return std::nullopt;
}

bool isChunkType(std::string_view type) {
  for (const char c : type) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

// Bit depths each colour type allows: grey, RGB, palette, grey with alpha, RGBA.
bool isValidPngFormat(std::uint8_t depth, std::uint8_t colourType) {
  switch (colourType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

std::optional<PixelSize> checkPngHeader(std::string_view data, const PictureLimits& limits,
                                        std::string& problem) {
  // Tested first, because the fixed offsets up to 12 read below rely on it.
  if (data.size() != kPngHeaderLength) {
    problem = "its header chunk has the wrong length";
    return std::nullopt;
  }
  const std::uint8_t depth = byteAt(data, 8);
  const std::uint8_t colourType = byteAt(data, 9);
  // Bytes 10 and 11 are the compression and filter methods, where PNG defines only 0; byte 12 is
  // the interlace method, 0 or 1.
  if (!isValidPngFormat(depth, colourType) || byteAt(data, 10) != 0 || byteAt(data, 11) != 0 ||
      byteAt(data, 12) > 1) {
    problem = "its header chunk names no valid pixel format";
    return std::nullopt;
  }
  return withinLimits(bigEndian(data, 0, 4), bigEndian(data, 4, 4), limits, problem);
}

// Walks the chunks from just behind the signature, which checkPicture has matched. Each turn
// either returns or moves on by at least 12 bytes, so the loop ends.
std::optional<PixelSize> checkPng(std::string_view bytes, const PictureLimits& limits,
                                  std::string& problem) {
  std::optional<PixelSize> size;
  bool hasImageData = false;
  std::size_t at = kPngSignature.size();
  while (true) {
    // at never passes the end, so the subtraction cannot wrap: it starts behind the matched
    // signature, and each step forward has been tested against the bytes left.
    if (bytes.size() - at < kPngChunkFrame) {
      problem = "it ends inside a chunk, before its end chunk";
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian(bytes, at, 4);
    const std::string_view type = bytes.substr(at + 4, 4);
    // Compared by subtracting from what is left, so a huge length cannot overflow a sum. With 20
    // bytes left, a chunk may carry at most 8 bytes of data.
    if (length > kPngLargestLength || length > bytes.size() - at - kPngChunkFrame) {
      // The type has not been tested yet, so bytes that are no letters are kept out of the
      // message.
      problem = "its " + std::string(isChunkType(type) ? type : "unnamed") +
                " chunk runs past the end of the file";
      return std::nullopt;
    }
    if (!isChunkType(type)) {
      problem = "it holds a chunk whose type is no name";
      return std::nullopt;
    }
    const std::string_view data = bytes.substr(at + 8, length);
    // The CRC covers type and data but not the length field, hence 4 + length bytes from at + 4;
    // the stored value follows the data.
    if (crc32(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length, 4)) {
      problem = "its " + std::string(type) + " chunk fails its CRC";
      return std::nullopt;
    }
    at += kPngChunkFrame + length;
    // An empty size also means that no header has been seen yet, which forces IHDR to be the first
    // chunk.
    if (!size) {
      if (type != "IHDR") {
        problem = "it does not start with a header chunk";
        return std::nullopt;
      }
      size = checkPngHeader(data, limits, problem);
      if (!size) return std::nullopt;
    } else if (type == "IHDR") {
      problem = "it holds a second header chunk";
      return std::nullopt;
    } else if (type == "IDAT") {
      hasImageData = true;
    } else if (type == "IEND") {
      if (!hasImageData) {
        problem = "it holds no image data";
        return std::nullopt;
      }
      // The only way out with a size: header, image data and end chunk have all been met.
      return size;
    }
  }
}

// Markers without a length: the start and end of the picture, restarts, and a lone 01.
bool isStandaloneMarker(std::uint8_t marker) {
  return marker == 0xD8 || marker == 0xD9 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

// Start-of-frame markers carry the picture size; C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic tables) are not frames.
bool isStartOfFrame(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The entropy-coded bytes after a scan header run to the next marker that is no stuffed zero and
// no restart; returns where that marker starts, or the end of the bytes.
std::size_t skipScanData(std::string_view bytes, std::size_t at) {
  while (at + 1 < bytes.size()) {
    // For 12 FF 00 34 FF D9 the stuffed FF at 1 is passed over and 4 is returned. In a run of FF
    // bytes only the last one, right before the marker code, can match.
    if (byteAt(bytes, at) == 0xFF) {
      const std::uint8_t next = byteAt(bytes, at + 1);
      if (next != 0x00 && next != 0xFF && !(next >= 0xD0 && next <= 0xD7)) return at;
    }
    ++at;
  }
  return bytes.size();
}

std::optional<PixelSize> checkJpeg(std::string_view bytes, const PictureLimits& limits,
                                   std::string& problem) {
  std::optional<PixelSize> size;
  int scans = 0;
  // Behind the two bytes of the start marker, which checkPicture has matched.
  std::size_t at = 2;
  while (true) {
    if (bytes.size() - at < 2 || byteAt(bytes, at) != 0xFF) {
      problem = "it ends or breaks before its end marker";
      return std::nullopt;
    }
    const std::uint8_t marker = byteAt(bytes, at + 1);
    if (marker == 0xFF) {  // fill byte before a marker
      ++at;
      continue;
    }
    if (marker == 0xD9) {
      // An end marker counts only after both a frame header and a scan.
      if (!size || scans == 0) {
        problem = "it holds no frame or no scan";
        return std::nullopt;
      }
      return size;
    }
    if (isStandaloneMarker(marker)) {
      at += 2;
      continue;
    }
    // Two bytes of marker and two of length must be there before the length is read.
    if (bytes.size() - at < 4) {
      problem = "it ends inside a marker segment";
      return std::nullopt;
    }
    const std::uint32_t length = bigEndian(bytes, at + 2, 2);
    // The length counts its own two bytes but not the marker, so less than 2 is invalid and the
    // segment ends at at + 2 + length.
    if (length < 2 || length > bytes.size() - at - 2) {
      problem = "a marker segment runs past the end of the file";
      return std::nullopt;
    }
    if (isStartOfFrame(marker)) {
      // At least 8 bytes keeps the size fields, which end at at + 8, inside this segment.
      if (size || length < 8) {
        problem = "its frame header is repeated or too short";
        return std::nullopt;
      }
      // Segment: length, precision, height, width.
      size =
          withinLimits(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), limits, problem);
      if (!size) return std::nullopt;
    }
    at += 2 + length;
    if (marker == 0xDA) {
      // Scans are counted only once a frame is known; the 64th still passes and the 65th is
      // refused.
      if (!size || ++scans > kJpegMaxScans) {
        problem = "it holds a scan before its frame or too many scans";
        return std::nullopt;
      }
      // Coded data has no length of its own, so the next marker must be searched for. If none
      // follows, this gives the end of the bytes and the next turn reports the break.
      at = skipScanData(bytes, at);
    }
  }
}

}  // namespace

std::optional<PictureLayout> checkPicture(std::string_view bytes, const PictureLimits& limits,
                                          std::string& problem) {
  // substr shortens itself to what is there, so a file under 8 bytes simply does not match.
  if (bytes.substr(0, kPngSignature.size()) == kPngSignature) {
    if (const std::optional<PixelSize> size = checkPng(bytes, limits, problem)) {
      return PictureLayout{PictureKind::Png, *size};
    }
    return std::nullopt;
  }
  if (bytes.size() >= 2 && byteAt(bytes, 0) == 0xFF && byteAt(bytes, 1) == 0xD8) {
    if (const std::optional<PixelSize> size = checkJpeg(bytes, limits, problem)) {
      return PictureLayout{PictureKind::Jpeg, *size};
    }
    return std::nullopt;
  }
  problem = "it is no PNG or JPEG file";
  return std::nullopt;
}

}  // namespace ov
