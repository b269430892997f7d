// Small stand-ins for downloaded pictures: just the header bytes the ad folder checks, then a tag
// so two pictures differ.
#pragma once

#include <cstdint>
#include <string>

namespace opstest {

inline void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

inline std::string pngBytes(std::uint32_t width, std::uint32_t height,
                            const std::string& tag = {}) {
  std::string out("\x89PNG\r\n\x1a\n", 8);
  appendBigEndian(out, 13, 4);
  out += "IHDR";
  appendBigEndian(out, width, 4);
  appendBigEndian(out, height, 4);
  out += std::string("\x08\x06\x00\x00\x00", 5);
  return out + tag;
}

// A JPEG start with an application segment before the baseline frame header.
inline std::string jpegBytes(std::uint32_t width, std::uint32_t height) {
  std::string out("\xFF\xD8\xFF\xE0", 4);
  appendBigEndian(out, 16, 2);
  out += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
  out += std::string("\xFF\xC0", 2);
  appendBigEndian(out, 17, 2);
  out.push_back('\x08');
  appendBigEndian(out, height, 2);
  appendBigEndian(out, width, 2);
  return out + std::string(10, '\0');
}

}  // namespace opstest
