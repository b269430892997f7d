// Cutting UTF-8 texts at a character boundary.
#include "lib/text/TextCut.h"

namespace {

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string TextCut::fitBytes(std::string text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  std::size_t cut = maxBytes;
  while (cut > 0 && isContinuationByte(text[cut])) --cut;
  text.resize(cut);
  return text;
}
