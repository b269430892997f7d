// Reading helpers shared by the checks of the generated resources.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace media_test {

std::filesystem::path resourcePath(const std::string& name);

// The language tags the game ships text files for.
const std::vector<std::string>& shippedLanguages();

// The key/value dictionary of "wqgameinfo_<tag>.plist"; empty if the file is unreadable.
std::map<std::string, std::string> readTextFile(const std::string& languageTag);

std::string readWholeFile(const std::filesystem::path& path);

// Unicode code points of a UTF-8 text.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace media_test
