// The range algorithms the game calls, as toolchain::ranges: the standard library's own where it
// has them, else fillers that mean what the standard's do for the forms the game uses (Debian's
// Emscripten ships a C++ library that predates them). Code that runs in the browser calls these
// instead of std::ranges.
#pragma once

#include <algorithm>
#include <version>

#if defined(__cpp_lib_ranges)

namespace toolchain {
namespace ranges = std::ranges;
}  // namespace toolchain

#else

#include <functional>
#include <iterator>

namespace toolchain::ranges {

namespace fillers {

// Compares through the projection, as the standard's algorithms take it.
template <class Compare, class Projection>
auto projected(Compare& compare, Projection& projection) {
  // Holds compare and projection by reference, so the result must not outlive them. The callers
  // below pass their own by-value parameters, which last until the algorithm returns.
  return [&](const auto& a, const auto& b) {
    return std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b));
  };
}

// The search that Find, AnyOf and AllOf are built on: the first element whose projection satisfies
// the predicate, or the end.
struct FindIf {
  template <class Range, class Predicate, class Projection = std::identity>
  auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    // The iterator points into the caller's range; with a temporary container it would dangle
    // after the call.
    auto it = std::begin(range);
    // The end is read once, so the predicate must not add or remove elements.
    for (const auto end = std::end(range); it != end; ++it) {
      if (std::invoke(predicate, std::invoke(projection, *it))) break;
    }
    return it;
  }
};

struct Find {
  template <class Range, class Value, class Projection = std::identity>
  auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
    // FindIf applies the projection before calling this lambda, so value is compared with the
    // projected member, not with the whole element.
    return FindIf{}(
        range, [&value](const auto& element) { return element == value; }, projection);
  }
};

// Stops at the first match; false for an empty range.
struct AnyOf {
  template <class Range, class Predicate, class Projection = std::identity>
  bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    return FindIf{}(range, predicate, projection) != std::end(range);
  }
};

// True for an empty range, since no element fails.
struct AllOf {
  template <class Range, class Predicate, class Projection = std::identity>
  bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
    // Looks for one element that fails: for {2, 4, 5} and an "is even" test, the negated predicate
    // holds at 5, so the answer is false.
    return !AnyOf{}(range, std::not_fn(predicate), projection);
  }
};

// Gives the first of several equal minima, and the end for an empty range, so check before
// dereferencing.
struct MinElement {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    return std::min_element(std::begin(range), std::end(range), projected(compare, projection));
  }
};

// Elements that compare equal keep their order. The range needs random-access iterators, and
// compare must be a strict ordering (less, not less-or-equal).
struct StableSort {
  template <class Range, class Compare = std::less<>, class Projection = std::identity>
  auto operator()(Range&& range, Compare compare = {}, Projection projection = {}) const {
    std::stable_sort(std::begin(range), std::end(range), projected(compare, projection));
    return std::end(range);
  }
};

// Where reading and writing stopped, under the member names the standard's result types use.
template <class In, class Out>
struct InOut {
  In in;
  Out out;
};

struct Transform {
  template <class Range, class Output, class Operation, class Projection = std::identity>
  auto operator()(Range&& range, Output out, Operation operation,
                  Projection projection = {}) const {
    auto it = std::begin(range);
    // Writes one output per element without a bounds check: out needs room for the whole range or
    // must be an inserter.
    for (const auto end = std::end(range); it != end; ++it, ++out) {
      *out = std::invoke(operation, std::invoke(projection, *it));
    }
    return InOut<decltype(it), Output>{it, out};
  }
};

struct CopyIf {
  template <class Range, class Output, class Predicate, class Projection = std::identity>
  auto operator()(Range&& range, Output out, Predicate predicate,
                  Projection projection = {}) const {
    auto it = std::begin(range);
    for (const auto end = std::end(range); it != end; ++it) {
      // The predicate sees the projected value, but the element itself is copied. Out advances
      // only on a copy: {1, 2, 3, 4} filtered for even numbers writes 2 and 4 and returns out two
      // places on.
      if (std::invoke(predicate, std::invoke(projection, *it))) *out++ = *it;
    }
    return InOut<decltype(it), Output>{it, out};
  }
};

}  // namespace fillers

// Objects, not functions, so a call such as find(range, value) runs the operator() of the matching
// filler.
inline constexpr fillers::Find find{};
inline constexpr fillers::FindIf find_if{};
inline constexpr fillers::AnyOf any_of{};
inline constexpr fillers::AllOf all_of{};
inline constexpr fillers::MinElement min_element{};
inline constexpr fillers::StableSort stable_sort{};
inline constexpr fillers::Transform transform{};
inline constexpr fillers::CopyIf copy_if{};

}  // namespace toolchain::ranges

#endif
