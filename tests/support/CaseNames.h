// Parameterised tests named in words: each case prints itself (a PrintTo next to its struct) as a
// short phrase, and CaseName turns the phrase into the test's name ("x just left of the window"
// becomes "XJustLeftOfTheWindow"), so gtest and CTest both show what a case is about.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ovtest {

// The phrase as one CamelCase word of its letters and digits: other characters part words, an
// apostrophe is dropped, a minus before a digit reads "Minus" and a decimal point "Point".
inline std::string camelCaseName(const std::string& phrase) {
  std::string name;
  bool wordStart = true;
  for (std::size_t i = 0; i < phrase.size(); ++i) {
    const auto c = static_cast<unsigned char>(phrase[i]);
    const bool digitNext =
        i + 1 < phrase.size() && std::isdigit(static_cast<unsigned char>(phrase[i + 1]));
    if (std::isalnum(c)) {
      name += static_cast<char>(wordStart ? std::toupper(c) : c);
      wordStart = false;
    } else if (c == '-' && digitNext) {
      name += "Minus";
    } else if (c == '.' && digitNext && !name.empty() &&
               std::isdigit(static_cast<unsigned char>(name.back()))) {
      name += "Point";
    } else if (c != '\'') {
      wordStart = true;
    }
  }
  return name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P for cases that have a PrintTo.
struct CaseName {
  template <typename Param>
  std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
    return camelCaseName(::testing::PrintToString(info.param));
  }
};

}  // namespace ovtest
