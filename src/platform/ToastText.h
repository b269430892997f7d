// Toast texts made from a localised format with one amount. The format comes from a text file,
// so it is never handed to printf: only "%d" (the amount) and "%%" (a percent sign) are
// replaced, any other percent sign stays as it is.
#pragma once

#include <cstddef>
#include <string>

class ToastText {
 public:
  // The longest toast, in bytes, that the platform toasts were made for.
  static constexpr std::size_t kMaxBytes = 63;

  ToastText() = delete;

  // format with its first "%d" replaced by amount, cut to kMaxBytes on a character boundary.
  static std::string make(const std::string& format, int amount);
};
