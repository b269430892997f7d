// Small downloaded pictures: whole PNG and JPEG files of a given size, as the ad folder's check
// wants them, with a tag so two pictures differ.
#pragma once

#include <cstdint>
#include <string>

#include "support/PngBytes.h"

namespace opstest {

using ovtest::appendBigEndian;

inline std::string pngBytes(std::uint32_t width, std::uint32_t height,
                            const std::string& tag = {}) {
  if (tag.empty()) return ovtest::pngFile(width, height);
  return ovtest::pngFile(width, height, {ovtest::pngChunk("tEXt", "Comment\0" + tag)});
}

// A JPEG with an application segment, the baseline frame header, one scan and the end marker.
inline std::string jpegBytes(std::uint32_t width, std::uint32_t height) {
  std::string out("\xFF\xD8\xFF\xE0", 4);
  appendBigEndian(out, 16, 2);
  out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
  out += std::string("\xFF\xC0", 2);
  appendBigEndian(out, 11, 2);
  out.push_back('\x08');
  appendBigEndian(out, height, 2);
  appendBigEndian(out, width, 2);
  out += std::string("\x01\x01\x11\x00", 4);
  out += std::string("\xFF\xDA", 2);
  appendBigEndian(out, 8, 2);
  out += std::string("\x01\x01\x00\x00\x3F\x00", 6);
  return out + std::string("\x12\x34\xFF\x00\x56", 5) + std::string("\xFF\xD9", 2);
}

}  // namespace opstest
