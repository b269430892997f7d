// The level table: a damaged layout file is refused with a reason or read into whole slots.
#include <string>

#include "FuzzInput.h"
#include "game/levels/LevelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelTable table;
  std::string error;
  LevelTable::parse(fuzz::asText(data, size), table, error);
  return 0;
}
