// The localised text file: a property list of strings, read or refused whatever it holds.
#include <map>
#include <string>

#include "FuzzInput.h"
#include "lib/text/PlistStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, std::string> texts;
  PlistStringTable::parse(fuzz::asText(data, size), texts);
  return 0;
}
