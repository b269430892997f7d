// Line breaks for the desktop dialogs' messages, which come from the remote document and may be
// any length: words (or, in Chinese and Japanese, single characters) are moved to the next line
// when the line would grow wider than the box.
#pragma once

#include <string>

class WrappedText {
 public:
  WrappedText() = delete;

  // text with line breaks added so no line of the system font fontName at fontSize is wider
  // than maxWidth points, except a single word that is wider on its own. Breaks already in
  // the text are kept.
  static std::string wrap(const std::string& text, const std::string& fontName, float fontSize,
                          float maxWidth);
};
