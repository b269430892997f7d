// The settings file's format. One header line, "OVSTORE <version> <records> <payload bytes>
// <crc-32 of the payload in hex>", then the payload: per record "<key bytes> <value bytes>\n",
// the key, the value and "\n". Lengths rather than quoting let keys and values hold any bytes,
// and the counts and checksum tell a whole file from a cut or damaged one.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ov {

class SettingsFileFormat {
 public:
  using Values = std::map<std::string, std::string>;

  static std::string encode(const Values& values);

  // Fills values from a whole file; false (values empty, problem says why) when the file is not
  // exactly one intact store.
  static bool decode(std::string_view file, Values& values, std::string& problem);
};

}  // namespace ov
