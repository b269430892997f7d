// PNG files built byte by byte, so a test can make exactly the chunk damage it is about: whole
// chunks with their CRC, and a small RGBA picture whose pixel rows are stored uncompressed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Crc32.h"

namespace ovtest {

inline void appendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

inline const std::string kPngSignature("\x89PNG\r\n\x1a\n", 8);

// One chunk: its length, type, data and the CRC of type and data.
inline std::string pngChunk(const std::string& type, const std::string& data) {
  std::string chunk;
  appendBigEndian(chunk, static_cast<std::uint32_t>(data.size()), 4);
  chunk += type + data;
  appendBigEndian(chunk, ov::crc32(type + data), 4);
  return chunk;
}

// The header chunk's data of an 8-bit RGBA picture.
inline std::string pngHeaderData(std::uint32_t width, std::uint32_t height) {
  std::string data;
  appendBigEndian(data, width, 4);
  appendBigEndian(data, height, 4);
  return data + std::string("\x08\x06\x00\x00\x00", 5);
}

// The bytes as deflate's stored blocks, no compression; the last one ends the stream when
// endsStream is set.
inline std::string storedBlocks(const std::string& bytes, bool endsStream) {
  constexpr std::size_t kBlock = 65535;
  std::string out;
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kBlock, bytes.size() - at);
    out.push_back(endsStream && at + length == bytes.size() ? '\x01' : '\x00');
    const auto n = static_cast<std::uint16_t>(length);
    out.push_back(static_cast<char>(n & 0xFF));
    out.push_back(static_cast<char>(n >> 8));
    out.push_back(static_cast<char>(~n & 0xFF));
    out.push_back(static_cast<char>((~n >> 8) & 0xFF));
    out.append(bytes, at, length);
    at += length;
  } while (at < bytes.size());
  return out;
}

inline const std::string kZlibHeader("\x78\x01", 2);

// A zlib stream of the bytes in stored blocks, no compression.
inline std::string storedZlib(const std::string& bytes) {
  std::string out = kZlibHeader + storedBlocks(bytes, true);
  std::uint32_t a = 1, b = 0;
  for (const char c : bytes) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  appendBigEndian(out, (b << 16) | a, 4);
  return out;
}

// A whole RGBA picture of the size, every pixel transparent black, with the extra chunks placed
// between the header and the image data. A picture too large to hold in a test keeps its chunks
// whole but its image data empty, for tests that it is refused by its size alone.
inline std::string pngFile(std::uint32_t width, std::uint32_t height,
                           const std::vector<std::string>& extraChunks = {}) {
  constexpr std::uint64_t kLargestRows = 64u << 20;
  std::string file = kPngSignature + pngChunk("IHDR", pngHeaderData(width, height));
  for (const std::string& chunk : extraChunks) file += chunk;
  const std::uint64_t rowBytes = std::uint64_t{height} * (1 + std::uint64_t{width} * 4);
  const std::string rows(rowBytes <= kLargestRows ? rowBytes : 0, '\0');
  return file + pngChunk("IDAT", storedZlib(rows)) + pngChunk("IEND", "");
}

// An RGBA picture whose every pixel is the colour, then in the same compressed stream the given
// number of zero bytes the picture does not need, and no end of the stream: a decoder that reads
// on to the stream's end after the last row finds none and fails.
inline std::string pngWithStreamRunningOn(std::uint32_t width, std::uint32_t height,
                                          std::uint32_t rgba, std::size_t extraBytes) {
  std::string row(1, '\0');
  for (std::uint32_t x = 0; x < width; ++x) appendBigEndian(row, rgba, 4);
  std::string rows;
  for (std::uint32_t y = 0; y < height; ++y) rows += row;
  const std::string stream =
      kZlibHeader + storedBlocks(rows, false) + storedBlocks(std::string(extraBytes, '\0'), false);
  return kPngSignature + pngChunk("IHDR", pngHeaderData(width, height)) +
         pngChunk("IDAT", stream) + pngChunk("IEND", "");
}

// The 57 bytes that once hung the picture loader: a 16x16 header, then a bKGD chunk whose length
// runs about 3 MB past the end of the file.
inline std::string pngWithChunkPastTheEnd() {
  std::string file = kPngSignature + pngChunk("IHDR", pngHeaderData(16, 16));
  appendBigEndian(file, 0x330006, 4);
  file += "bKGD";
  for (int i = 0; i < 8; ++i) file += std::string("\0\xff", 2);
  return file;
}

// The bytes with the 32-bit word at the offset replaced.
inline std::string withWordAt(std::string bytes, std::size_t at, std::uint32_t word) {
  std::string replacement;
  appendBigEndian(replacement, word, 4);
  return bytes.replace(at, 4, replacement);
}

}  // namespace ovtest
