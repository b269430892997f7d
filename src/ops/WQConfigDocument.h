// Turns the downloaded configuration text into a JSON object, refusing what could hurt the game:
// oversized bodies, nesting deep enough to exhaust the stack of the recursive parser and of the
// document's destructor, text that is not JSON and roots that are not objects.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

class WQConfigDocument {
 public:
  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  static constexpr int kMaxDepth = 64;

  // Parses text into out. False, with a warning in the log saying why, when the text is refused;
  // out must then be ignored.
  static bool parse(const std::string& text, rapidjson::Document& out);

  // The deepest nesting of objects and arrays in text, counting brackets outside strings. Stops
  // counting once maxDepth is passed and returns maxDepth + 1.
  static int measureDepth(const std::string& text, int maxDepth);
};
