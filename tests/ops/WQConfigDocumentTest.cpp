// Bounded parsing of the configuration document.
#include <gtest/gtest.h>

#include <string>

#include "JsonText.h"
#include "ops/WQConfigDocument.h"

namespace {

using opstest::nestedObjects;

// Checks the limits a configuration text must pass before it becomes a document. measureDepth
// counts open brackets while skipping strings, escaped quotes included, and gives up one past its
// limit: 10000 nested objects with a limit of 64 yield 65. parse refuses text that is too deep,
// too long or not a single JSON object.
TEST(WQConfigDocumentTest, DepthCountsBracketsOutsideStringsOnly) {
  EXPECT_EQ(WQConfigDocument::measureDepth(R"({"a": [1, {"b": []}]})", 64), 4);
  EXPECT_EQ(WQConfigDocument::measureDepth(R"({"a": "[[[[{{{{"})", 64), 1);
  EXPECT_EQ(WQConfigDocument::measureDepth(R"({"a": "\"[[[[", "b": {}})", 64), 2);
  EXPECT_EQ(WQConfigDocument::measureDepth(nestedObjects(10000), 64), 65);
}

TEST(WQConfigDocumentTest, AcceptsNestingUpToTheLimitAndRefusesDeeper) {
  rapidjson::Document document;
  EXPECT_TRUE(WQConfigDocument::parse(nestedObjects(WQConfigDocument::kMaxDepth), document));
  EXPECT_FALSE(WQConfigDocument::parse(nestedObjects(WQConfigDocument::kMaxDepth + 1), document));
}

TEST(WQConfigDocumentTest, RefusesWhatIsNotAnObjectOfJson) {
  // The text with a zero byte is built with an explicit length of 8, as it would otherwise end at
  // that byte and test mere truncation.
  const std::string refused[] = {
      "",
      "not json",
      R"({"a": 1)",
      "[1, 2]",
      "\"text\"",
      "42",
      R"({"a": 1} trailing)",
      std::string("{\"a\": \0}", 8),
      std::string(WQConfigDocument::kMaxBytes + 1, ' '),
  };
  for (const std::string& text : refused) {
    rapidjson::Document document;
    EXPECT_FALSE(WQConfigDocument::parse(text, document)) << text.substr(0, 40);
  }
}

}  // namespace
