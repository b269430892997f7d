// Number entries of the saved store. Parsing is written out instead of calling atoi because a
// damaged store may hold any digits, and atoi's behaviour on overflow is undefined.
#include "data/SavedNumber.h"

#include <cctype>
#include <climits>
#include <cstdint>

#include "lib/tools/WQTools.h"

std::string SavedNumber::encode(int value) {
  const std::string text = WQTools::wqIntToStr(value);
  return WQTools::wqEncodeData(text.data(), static_cast<int>(text.size()));
}

int SavedNumber::decode(const std::string& stored) {
  return parseInteger(WQTools::wqDecodeData(stored));
}

namespace {

// Where the digits of a text begin: past leading blanks and one sign.
std::size_t digitsStart(const std::string& text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  return i;
}

}  // namespace

bool SavedNumber::isReadable(const std::string& stored) {
  const std::string text = WQTools::wqDecodeData(stored);
  bool negative = false;
  const std::size_t i = digitsStart(text, negative);
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

int SavedNumber::parseInteger(const std::string& text) {
  bool negative = false;
  std::size_t i = digitsStart(text, negative);
  int64_t magnitude = 0;
  constexpr int64_t kLimit = static_cast<int64_t>(INT_MAX) + 1;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}
