// The range algorithms and the floating-point from_chars the game uses, for the browser build
// only: the C++ library of Debian's Emscripten predates them. Each means what the standard's does
// (for the forms the game calls), so the shared code stays as it is. The browser build includes
// this file before every source.
#pragma once

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace std::ranges {

namespace gaps {

// Like the others here, a stateless object with a templated call, so a single constant serves all
// element types. Only the form taking a whole range is offered, not a pair of iterators.
struct Find {
  template <class Range, class Value, class Projection = std::identity>
  auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
    auto it = std::begin(range);
    // When nothing matches, the loop runs out and the result equals the range's end, which callers
    // must test before using it.
    for (const auto end = std::end(range); it != end; ++it) {
      // The projection picks what is compared, while the result still points at the whole element.
      // std::invoke also takes a pointer to member, as in find(items, 7, &Item::id).
      if (std::invoke(projection, *it) == value) break;
    }
    return it;
  }
};

struct FindIf {
  template <class Range, class Predicate, class Projection = std::identity>
  auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
      // The predicate sees the projected value, not the element.
      if (std::invoke(predicate, std::invoke(projection, *it))) break;
    }
    return it;
  }
};

struct AnyOf {
  template <class Range, class Predicate, class Projection = std::identity>
  bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    // The named range is passed on as an lvalue, so both iterators come from the same object. An
    // empty range gives false.
    return FindIf{}(range, predicate, projection) != std::end(range);
  }
};

struct AllOf {
  template <class Range, class Predicate, class Projection = std::identity>
  bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    // All elements pass when none fails, so an empty range gives true. not_fn negates the answer
    // for the projected value.
    return !AnyOf{}(range, std::not_fn(predicate), projection);
  }
};

struct MinElement {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    // Among equal smallest elements the first wins: {3, 1, 1} gives position 1. An empty range
    // gives its end, which must not be dereferenced.
    return std::min_element(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
  }
};

struct StableSort {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    // Elements with equal keys keep their order: (2,a), (1,b), (2,c) sorted by number becomes
    // (1,b), (2,a), (2,c).
    std::stable_sort(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
    return std::end(range);
  }
};

struct Transform {
  template <class Range, class Output, class Operation, class Projection = std::identity>
  auto operator()(Range&& range, Output out, Operation operation,
                  Projection projection = {}) const {
    // Carries the standard's member names, so shared code can read .in and .out from either
    // library.
    struct Result {
      decltype(std::begin(range)) in;
      Output out;
    };
    auto it = std::begin(range);
    // Writes one result for each element, so the output needs that much room or must be an
    // inserter. The returned out stands one past the last result.
    for (const auto end = std::end(range); it != end; ++it, ++out) {
      *out = std::invoke(operation, std::invoke(projection, *it));
    }
    return Result{it, out};
  }
};

struct CopyIf {
  template <class Range, class Output, class Predicate, class Projection = std::identity>
  auto operator()(Range&& range, Output out, Predicate predicate,
                  Projection projection = {}) const {
    struct Result {
      decltype(std::begin(range)) in;
      Output out;
    };
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
      // The projection serves only the test; the element itself is copied. The output moves on
      // only for a match: the even numbers of {1, 2, 4} fill two places, and the returned out
      // stands behind them.
      if (std::invoke(predicate, std::invoke(projection, *it))) *out++ = *it;
    }
    return Result{it, out};
  }
};

struct CountIf {
  template <class Range, class Predicate, class Projection = std::identity>
  auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    std::ptrdiff_t count = 0;
    // The answer is added as a number, true as 1, so the predicate must return a plain bool.
    for (auto&& element : range) count += std::invoke(predicate, std::invoke(projection, element));
    return count;
  }
};

struct NoneOf {
  template <class Range, class Predicate, class Projection = std::identity>
  bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    // True for an empty range, as nothing in it can match.
    return !AnyOf{}(range, predicate, projection);
  }
};

struct MaxElement {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    // Among equal largest elements the first wins: {1, 5, 5} gives position 1. An empty range
    // gives its end.
    return std::max_element(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
  }
};

struct Sort {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    // Equal elements may change places, so code that depends on their order needs stable_sort. The
    // comparison must be strict: one that answers true for equal values breaks std::sort's
    // precondition.
    std::sort(std::begin(range), std::end(range), [&](const auto& a, const auto& b) {
      return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
    });
    return std::end(range);
  }
};

}  // namespace gaps

inline constexpr gaps::Find find{};
inline constexpr gaps::FindIf find_if{};
inline constexpr gaps::AnyOf any_of{};
inline constexpr gaps::AllOf all_of{};
inline constexpr gaps::MinElement min_element{};
inline constexpr gaps::StableSort stable_sort{};
inline constexpr gaps::Transform transform{};
inline constexpr gaps::CopyIf copy_if{};
inline constexpr gaps::CountIf count_if{};
inline constexpr gaps::NoneOf none_of{};
inline constexpr gaps::MaxElement max_element{};
inline constexpr gaps::Sort sort{};

}  // namespace std::ranges

namespace std {

namespace gaps {

// Decimal text as from_chars reads it (no leading blank or '+', no hexadecimal), converted with
// strtod in the "C" locale the page always runs in.
template <class Number>
from_chars_result fromCharsFloating(const char* first, const char* last, Number& value) {
  // The sign is stepped over only for the checks; the conversion below still reads it.
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  // strtold() would skip blanks and take a '+', so the first character is vetted here. This also
  // refuses a lone "-" and "-+5".
  if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.' ||
                          *digits == 'i' || *digits == 'I' || *digits == 'n' || *digits == 'N')) {
    return {first, errc::invalid_argument};
  }
  // strtold() needs a terminating zero, which the caller's range need not have.
  std::string text(first, last);
  if (digits + 1 < last && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    // Cut behind the zero, "0x1F" reads as 0 and stops at the x; "-0x1F" keeps its first two
    // characters.
    text.resize(static_cast<std::size_t>(digits - first) + 1);
  }
  char* end = nullptr;
  // strtold() sets errno on a range error but does not clear it on success, so an old ERANGE would
  // be taken for a new one.
  errno = 0;
  const long double parsed = std::strtold(text.c_str(), &end);
  // end points into the copy, so its offset is carried over to the caller's text: "2.5px" stops at
  // first + 3.
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, errc::invalid_argument};
  // A long double can hold more than Number: 1e39 parses, yet lies above the float limit of about
  // 3.4e38. The value is then left untouched, as it is for invalid text.
  if (errno == ERANGE || parsed > std::numeric_limits<Number>::max() ||
      parsed < std::numeric_limits<Number>::lowest()) {
    return {stop, errc::result_out_of_range};
  }
  value = static_cast<Number>(parsed);
  return {stop, errc{}};
}

}  // namespace gaps

// Exact overloads for float and double; integer calls still go to the library's own.
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
  return gaps::fromCharsFloating(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  return gaps::fromCharsFloating(first, last, value);
}

}  // namespace std
