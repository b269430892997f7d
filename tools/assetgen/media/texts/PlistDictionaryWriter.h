// Writes a flat string-to-string property list, the format the game's text manager reads.
#pragma once

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace assetgen::media {

using StringEntry = std::pair<std::string_view, std::string_view>;

// False if the file cannot be written.
bool writePlistDictionary(const std::filesystem::path& file,
                          const std::vector<StringEntry>& entries);

}  // namespace assetgen::media
