// Writing generated text files (frames files, font descriptions, text tables).
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes text to path, replacing the file. False (and a message) on failure.
bool writeTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace assetgen
