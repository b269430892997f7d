// JSON for tests: parsing text written in a test into a document the records can read, and
// deeply nested text.
#pragma once

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <string>

namespace opstest {

inline rapidjson::Document parseJson(const std::string& text) {
  rapidjson::Document document;
  document.Parse(text.data(), text.size());
  EXPECT_FALSE(document.HasParseError()) << text;
  return document;
}

// depth objects nested in one another under the member name, around the number 1.
inline std::string nestedObjects(int depth, const std::string& name = "a") {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"" + name + "\":";
  text += "1";
  text += std::string(static_cast<std::size_t>(depth), '}');
  return text;
}

}  // namespace opstest
