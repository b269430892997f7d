// Builds a message from pieces in one buffer. Used instead of chains of operator+ on string
// views, which GCC 12 at -O3 flags with a false -Wrestrict warning.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace ov {

inline std::string joinText(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace ov
