// A level code from a link or the clipboard: refused with a reason, or read into a level that
// keeps every rule of its fields and encodes back to a code that reads the same.
#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "game/workshop/LevelCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WorkshopLevel level;
  if (!LevelCode::decode(fuzz::asText(data, size), level).ok()) return 0;
  WorkshopLevel again;
  if (!LevelCode::decode(LevelCode::encode(level), again).ok() || !(again == level)) std::abort();
  return 0;
}
