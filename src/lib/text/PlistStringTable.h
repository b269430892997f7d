// Reads the top-level dictionary of a property list whose values are texts (the localised text
// files): key -> value. Values of other kinds are skipped.
#pragma once

#include <map>
#include <string>
#include <string_view>

class PlistStringTable {
 public:
  PlistStringTable() = delete;

  // Parses plist XML. False (and `out` empty) when the text is not a plist with a dictionary.
  static bool parse(std::string_view xml, std::map<std::string, std::string>& out);
};
