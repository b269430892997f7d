// Cutting UTF-8 texts to a byte budget without splitting a character, so a shortened text is
// still valid UTF-8 for the labels and for Java.
#pragma once

#include <cstddef>
#include <string>

class TextCut {
 public:
  TextCut() = delete;

  // text itself when it fits in maxBytes, else its longest prefix of whole characters that does.
  static std::string fitBytes(std::string text, std::size_t maxBytes);
};
