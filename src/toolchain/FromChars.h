// Reading a decimal number from text as std::from_chars does, for floating-point numbers too:
// the standard library's own where it has them, else a filler on strtold (Debian's Emscripten
// ships a C++ library whose from_chars reads whole numbers only). Code that runs in the browser
// and reads a float or a double calls toolchain::fromChars.
#pragma once

#include <charconv>
#include <version>

#if defined(__cpp_lib_to_chars)

namespace toolchain {

template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
  return std::from_chars(first, last, value);
}

}  // namespace toolchain

#else

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

namespace toolchain {

namespace fillers {

// Decimal text as from_chars reads it (no leading blank or '+', no hexadecimal), converted with
// strtold in the "C" locale the page always runs in.
template <class Number>
std::from_chars_result fromCharsFloating(const char* first, const char* last, Number& value) {
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.' ||
                          *digits == 'i' || *digits == 'I' || *digits == 'n' || *digits == 'N')) {
    return {first, std::errc::invalid_argument};
  }
  std::string text(first, last);
  if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    text.resize(static_cast<std::size_t>(digits - first) + 1);
  }
  char* end = nullptr;
  errno = 0;
  const long double parsed = std::strtold(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE || parsed > std::numeric_limits<Number>::max() ||
      parsed < std::numeric_limits<Number>::lowest()) {
    return {stop, std::errc::result_out_of_range};
  }
  value = static_cast<Number>(parsed);
  return {stop, std::errc{}};
}

}  // namespace fillers

template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
  if constexpr (std::is_floating_point_v<Number>) {
    return fillers::fromCharsFloating(first, last, value);
  } else {
    return std::from_chars(first, last, value);
  }
}

}  // namespace toolchain

#endif
