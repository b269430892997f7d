// Reads back a frames file written by writeSheet, for the contact sheets and the resource tests.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Trim.h"

namespace assetgen {

struct FrameEntry {
  std::string name;
  PixelRect frame;  // stored picture in the texture
  int offsetX = 0;  // y up, as written
  int offsetY = 0;
  PixelRect sourceColorRect;  // visible part inside the source, y down
  int sourceWidth = 0;
  int sourceHeight = 0;
};

struct FramesFile {
  std::string textureFileName;
  int textureWidth = 0;
  int textureHeight = 0;
  std::vector<FrameEntry> frames;
};

// Empty when the file is missing or not a well-formed format-2 frames file.
std::optional<FramesFile> readFramesFile(const std::filesystem::path& path);

}  // namespace assetgen
