// A PNG opens with an eight-byte signature followed by its IHDR chunk: a four-byte length, the
// tag, then width and height as big-endian 32-bit numbers.
#include "engine/render/PngSize.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace ov {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kTagAt = 12;
constexpr std::size_t kWidthAt = 16;
constexpr std::size_t kHeightAt = 20;
constexpr std::size_t kHeaderBytes = 24;
// The format allows 2^31 - 1; no picture of ours comes near it.
constexpr std::uint32_t kLargestSide = 0x7fffffff;

std::uint32_t bigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
         (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<PixelSize> readPngSize(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  std::array<unsigned char, kHeaderBytes> header{};
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin()) ||
      std::memcmp(header.data() + kTagAt, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  const std::uint32_t width = bigEndian(header.data() + kWidthAt);
  const std::uint32_t height = bigEndian(header.data() + kHeightAt);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
    return std::nullopt;
  }
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace ov
