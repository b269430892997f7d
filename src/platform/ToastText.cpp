// Filling a toast format with its amount.
#include "platform/ToastText.h"

#include <utility>

#include "lib/text/TextCut.h"

// Copies the format in one pass, looking one character ahead for the two known pairs. With amount
// 100, "+%d %% %d" becomes "+100 % %d".
std::string ToastText::make(const std::string& format, int amount) {
  std::string text;
  bool amountPlaced = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    // The '\0' stands in past the end, so a trailing '%' is copied as it is.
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
  // Cutting comes last, so the digits of the amount count towards the limit.
  return TextCut::fitBytes(std::move(text), kMaxBytes);
}
