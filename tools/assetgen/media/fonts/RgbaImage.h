// A plain straight-alpha RGBA picture, the common currency of the font and atlas writers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assetgen::media {

struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // RGBA, rows top to bottom

  RgbaImage() = default;
  RgbaImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

// Copies `source` into `target` with its top left corner at (x, y); the caller keeps it inside.
void blit(const RgbaImage& source, RgbaImage& target, int x, int y);

// False (and a message) if the file cannot be written.
bool writePng(const RgbaImage& image, const std::filesystem::path& file);

}  // namespace assetgen::media
