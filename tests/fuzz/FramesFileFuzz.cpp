// Sheet frames files: any XML, well formed or not, is refused or read without harm.
#include "FuzzInput.h"
#include "engine/render/FramesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ov::FramesFile frames;
  (void)ov::parseFramesFile(fuzz::asText(data, size), frames);
  return 0;
}
