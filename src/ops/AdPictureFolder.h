// The ad picture folder's upkeep: it holds only the pictures the current document names, within
// a bound of bytes, so addresses that change at every start never make it grow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AdPictureFolder {
 public:
  // The most the folder's pictures may hold together; a picture that would pass it is not kept.
  static constexpr std::uintmax_t kMaxBytes = 48u << 20;

  // Removes every file and link of the folder that is no picture of the URLs (what a write cut
  // short left included); folders inside are left alone.
  static void keepOnly(const std::vector<std::string>& urls);

  // Whether a picture of this many bytes still fits beside the ones the folder holds.
  static bool hasRoomFor(std::uintmax_t bytes);
};
