// The game loads pictures, sheets, fonts, sounds and music by name. A name in the code that the
// generator never writes is a blank sprite or a silent button at run time, so every literal name
// in the game's sources must be a generated file or a frame of a generated sheet.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/FileText.h"

namespace {

namespace fs = std::filesystem;

const char* const kGameFolders[] = {"lib",  "data", "ops", "platform",
                                    "game", "ui",   "app", "desktop"};

// Names that are templates the code completes before loading, not resources themselves.
const std::set<std::string> kTemplates = {
    "wqgameinfo.plist",  // the language tag goes in before the dot
};

// The string literals of a C++ source, comments left out.
std::vector<std::string> stringLiterals(const std::string& source) {
  std::vector<std::string> literals;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source.compare(i, 2, "//") == 0) {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (source.compare(i, 2, "/*") == 0) {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (source[i] == '\'') {
      i = source.find('\'', i + (source[i + 1] == '\\' ? 3 : 2));
      if (i == std::string::npos) break;
    } else if (source[i] == '"') {
      std::string literal;
      for (++i; i < source.size() && source[i] != '"'; ++i) {
        if (source[i] == '\\' && i + 1 < source.size()) ++i;
        literal += source[i];
      }
      literals.push_back(literal);
    }
  }
  return literals;
}

std::set<std::string> resourceNamesInGameCode() {
  // A whole name starts with a letter; "_0.png" or "0.png" is the tail of a name the code builds
  // from a prefix and an index, which the sheet tests check frame by frame.
  static const std::regex kResourceName(R"([A-Za-z][A-Za-z0-9_]*\.(png|plist|fnt|wav|mp3))");
  std::set<std::string> names;
  for (const char* folder : kGameFolders) {
    const fs::path root = fs::path(OREVAULT_GAME_SOURCE_DIR) / folder;
    if (!fs::exists(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      for (const std::string& literal : stringLiterals(spinetest::readText(entry.path()))) {
        // A literal that starts with '_' or a digit ends a name the code composes ("_0.png"
        // after an animation's stem), not a resource name by itself.
        if (literal.empty() || literal.front() == '_' ||
            std::isdigit(static_cast<unsigned char>(literal.front()))) {
          continue;
        }
        if (std::regex_match(literal, kResourceName)) names.insert(literal);
      }
    }
  }
  return names;
}

std::set<std::string> generatedFramesAndFiles() {
  static const std::regex kFrameKey(R"(<key>([^<]+\.png)</key>)");
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(OREVAULT_TEST_RES_DIR)) {
    names.insert(entry.path().filename().string());
    if (entry.path().extension() != ".plist") continue;
    const std::string text = spinetest::readText(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), kFrameKey), end; it != end; ++it) {
      names.insert((*it)[1].str());
    }
  }
  return names;
}

TEST(ResourceNamesTest, EveryNameTheGameCodeLoadsIsGenerated) {
  const std::set<std::string> used = resourceNamesInGameCode();
  ASSERT_FALSE(used.empty());
  const std::set<std::string> generated = generatedFramesAndFiles();
  for (const std::string& name : used) {
    if (kTemplates.count(name) != 0) continue;
    EXPECT_TRUE(generated.count(name) != 0) << name << " is used by the game but never generated";
  }
}

TEST(ResourceNamesTest, SourceScanSkipsCommentsAndReadsEscapes) {
  const std::vector<std::string> literals =
      stringLiterals("// \"a.png\"\nload(\"b.png\"); /* \"c.png\" */ x = '\"'; s(\"d\\\"e.png\");");
  EXPECT_EQ(literals, (std::vector<std::string>{"b.png", "d\"e.png"}));
}

}  // namespace
