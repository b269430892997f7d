// Saved numbers: any stored text decodes to some number, never past its buffer.
#include <string>

#include "FuzzInput.h"
#include "data/SavedNumber.h"
#include "lib/tools/WQTools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string stored(fuzz::asText(data, size));
  WQTools::wqDecodeData(stored);
  SavedNumber::decode(stored);
  SavedNumber::isReadable(stored);
  return 0;
}
