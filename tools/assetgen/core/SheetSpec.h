// What a sprite sheet is made of before packing: named frames, each drawn by a function on a
// Cairo surface of the frame's size (origin top left, y down, as Cairo draws).
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct FrameSpec {
  std::string name;  // full frame name as the game looks it up, e.g. "btn_nor.png"
  int width = 0;     // source size in pixels (one pixel is one design point in the game)
  int height = 0;
  std::function<void(cairo_t*)> draw;  // paints into [0,width] x [0,height]
};

struct SheetSpec {
  std::string name;  // base name: writes <name>.png and <name>.plist
  std::vector<FrameSpec> frames;
};

// Packs the frames (transparent margins trimmed, offsets recorded) into <outDir>/<name>.png and
// writes the frames file <outDir>/<name>.plist naming that texture. False (and a message) on
// failure.
bool writeSheet(const std::filesystem::path& outDir, const SheetSpec& sheet);

}  // namespace assetgen
