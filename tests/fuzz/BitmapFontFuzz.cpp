// Bitmap font descriptions (.fnt text): refused with a reason or read within the limits.
#include <string>

#include "FuzzInput.h"
#include "engine/ui/BitmapFontData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ov::BitmapFontData font;
  std::string error;
  ov::parseBitmapFont(fuzz::asText(data, size), font, error);
  return 0;
}
