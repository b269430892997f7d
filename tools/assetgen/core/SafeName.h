// Names that become file names or XML text: plain letters, digits, '_', '-' and '.', never
// starting with a dot, so a name can neither leave the output folder nor break a frames file.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace assetgen {

inline bool isSafeName(const std::string& name) {
  const auto allowed = [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
  };
  return !name.empty() && name.size() <= 128 && name.front() != '.' &&
         std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace assetgen
