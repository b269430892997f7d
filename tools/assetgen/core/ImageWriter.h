// Loose pictures (backgrounds, ropes, logos): drawn at full size and written untrimmed, because
// the game uses their file size as is.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>

namespace assetgen {

struct ImageSpec {
  std::string fileName;  // e.g. "menu_bg.png"
  int width = 0;
  int height = 0;
  std::function<void(cairo_t*)> draw;
};

// Draws the picture and writes <outDir>/<fileName>. False (and a message) on failure.
bool writeImage(const std::filesystem::path& outDir, const ImageSpec& image);

}  // namespace assetgen
