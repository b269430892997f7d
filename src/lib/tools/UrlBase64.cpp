/*
 * Bytes and text are converted through a small bit accumulator: encode feeds it eight bits and
 * takes six, decode the reverse.
 */
#include "lib/tools/UrlBase64.h"

namespace urlbase64 {

std::string encode(const std::vector<std::uint8_t>& bytes) {
  std::string text;
  unsigned buffer = 0;
  int held = 0;
  for (const std::uint8_t byte : bytes) {
    buffer = (buffer << 8) | byte;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += kAlphabet[(buffer >> held) & 0x3Fu];
    }
  }
  // One left-over byte leaves 2 bits, two leave 4; zeros fill the digit, so 0xFF ends in 48, 'w'.
  if (held > 0) text += kAlphabet[(buffer << (6 - held)) & 0x3Fu];
  return text;
}

std::optional<std::vector<std::uint8_t>> decode(std::string_view text) {
  // A single left-over digit holds 6 bits, too few for a byte.
  if (text.size() % 4 == 1) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  unsigned buffer = 0;
  int held = 0;
  for (const char c : text) {
    const std::size_t digit = kAlphabet.find(c);
    if (digit == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 6) | static_cast<unsigned>(digit);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<std::uint8_t>(buffer >> held));
    }
  }
  return bytes;
}

}  // namespace urlbase64
