/*
 * Puts an amount into a message format and limits the result to kMaxBytes. The format is scanned
 * by hand, never given to printf, so a second %d or an unknown specifier stays as plain text.
 */
#include "lib/platform/ToastText.h"

namespace {

bool isContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string ToastText::make(const std::string& format, int amount) {
  std::string text;
  bool amountPlaced = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    if (format[i] == '%' && next == 'd' && !amountPlaced) {
      text += std::to_string(amount);
      amountPlaced = true;
      ++i;
    } else if (format[i] == '%' && next == '%') {
      text += '%';
      ++i;
    } else {
      text += format[i];
    }
  }
  if (text.size() <= kMaxBytes) return text;
  // text[cut] is the first byte dropped; while it continues a character, the cut moves back to
  // that character's start.
  std::size_t cut = kMaxBytes;
  while (cut > 0 && isContinuationByte(text[cut])) --cut;
  text.resize(cut);
  return text;
}
