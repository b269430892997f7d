// The text helpers behind version comparison, localised members and ad picture names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "OpsFixture.h"
#include "ops/WQConfigUtils.h"

namespace {

// Each test feeds literal texts to one static helper of WQConfigUtils and compares the whole
// result, mostly from tables of input and expected output that name the failing row. The tests
// build on each other's rules: version comparison works on dotted pieces, and the picture path and
// downloaded check rest on the hashed picture name. The string tests need no set-up. Those that
// touch picture files or the device language run in a fixture at the end.
struct SplitCase {
  std::string text;
  std::vector<std::string> pieces;
};

// A separator ends a piece, so text ending in one gives no further empty piece. "1.." is cut into
// "1", "" and a last empty piece, and only that last one goes. By the same rule "." gives one
// empty piece, and the empty text gives none.
TEST(WQConfigUtilsTest, SplitKeepsInnerEmptyPiecesAndDropsOnlyTheTrailingOne) {
  const SplitCase cases[] = {
      {"1.2.", {"1", "2"}}, {"1..2", {"1", "", "2"}}, {"", {}},    {"1.2.3", {"1", "2", "3"}},
      {"abc", {"abc"}},     {".1", {"", "1"}},        {".", {""}}, {"1..", {"1", ""}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(WQConfigUtils::wqSplit(c.text, "."), c.pieces) << c.text;
  }
  // The separator matches as a whole text. Cutting at each single ':' would put an empty piece
  // between "a" and "b".
  EXPECT_EQ(WQConfigUtils::wqSplit("a::b", "::"), (std::vector<std::string>{"a", "b"}));
}

TEST(WQConfigUtilsTest, AllNumAcceptsOnlyDigitsAndTheEmptyText) {
  // The empty text passes because it holds no character that is not a digit. A caller that goes on
  // to read a number has to test for emptiness itself.
  EXPECT_TRUE(WQConfigUtils::wqIsAllNum(""));
  EXPECT_TRUE(WQConfigUtils::wqIsAllNum("0123"));
  EXPECT_FALSE(WQConfigUtils::wqIsAllNum("1a"));
  EXPECT_FALSE(WQConfigUtils::wqIsAllNum("-1"));
  EXPECT_FALSE(WQConfigUtils::wqIsAllNum(" 1"));
}

struct VersionCase {
  std::string a;
  std::string b;
  int sign;
};

// Reduces a result to -1, 0 or 1, so that the table checks the order and not the size of the
// difference: 3 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
int signOf(int value) {
  return (value > 0) - (value < 0);
}

// Pieces compare as numbers, so "1.10" is above "1.9" and "01" equals "1". When the shared pieces
// are equal the shorter version is the lower one, and pieces that are not numbers, like "beta" and
// "rc", count as equal. An empty first version gives a positive result even against another empty
// one, so swapping the arguments does not always swap the sign.
TEST(WQConfigUtilsTest, CompareVersionsOrdersDottedNumbersPieceByPiece) {
  const VersionCase cases[] = {
      {"1.2.0", "1.1.9", 1},
      {"1.10", "1.9", 1},
      {"1.0", "1.0.0", -1},
      {"1.0.beta", "1.0.rc", 0},
      {"1.0.0", "1.0.0", 0},
      {"2.0.0", "10.0.0", -1},
      {"", "1.0.0", 1},
      {"", "", 1},
      {"1.0.0", "", -1},
      {"01.2", "1.2", 0},
      // Pieces too long for an int still compare by value instead of overflowing.
      {"1.99999999999999999999", "1.99999999999999999998", 1},
      {"1.2", "1.99999999999999999999", -1},
  };
  for (const VersionCase& c : cases) {
    EXPECT_EQ(signOf(WQConfigUtils::compareVersions(c.a, c.b)), c.sign) << c.a << " vs " << c.b;
  }
  EXPECT_EQ(WQConfigUtils::compareVersions("1.2.0", "1.1.9"), 1);
  // The result is the difference of the first unequal pieces, here 5 - 2 = 3, so callers must test
  // its sign and not compare it with 1.
  EXPECT_EQ(WQConfigUtils::compareVersions("1.5", "1.2"), 3);
}

TEST(WQConfigUtilsTest, FileNameIsTheTextAfterTheLastSlash) {
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("http://h/a/b/ad.png"), "ad.png");
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("http://h/a/"), "");
  // Text without a slash gives an empty name and not the text itself, the same answer as an
  // address that ends in a slash.
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("ad.png"), "");
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl(""), "");
}

// Whatever an address holds, its picture's name is a plain one of its own: distinct addresses
// (also only in their query) never share a file, and one address always finds its file again.
TEST(WQConfigUtilsTest, APicturesNameIsAHashOfItsWholeAddress) {
  const std::string urls[] = {"http://h/ad.png",         "http://h/ad.png?sig=1",
                              "http://h/ad.png?sig=2",   "http://h/a/..",
                              "http://h/",               "http://h/a\\..\\x",
                              std::string("http://h/a\0b", 12), "http://h/" + std::string(500, 'a')};
  std::set<std::string> names;
  for (const std::string& url : urls) {
    const std::string name = WQConfigUtils::adImgName(url);
    // The length stays 16 for every address in the list, including the one with 500 letters, so a
    // long address cannot make a file name too long.
    EXPECT_EQ(name.size(), 16u) << url;
    EXPECT_TRUE(std::ranges::all_of(name, [](char c) { return std::isxdigit(c) != 0; })) << url;
    EXPECT_EQ(WQConfigUtils::adImgName(url), name) << url;
    names.insert(name);
  }
  // The set drops duplicates, so its size equals the number of addresses only if no two of them
  // share a name.
  EXPECT_EQ(names.size(), std::size(urls));
}

TEST(WQConfigUtilsTest, OnlyHttpAndHttpsAreWebLinks) {
  EXPECT_TRUE(WQConfigUtils::isWebLink("http://example.com/"));
  // The scheme is matched without regard to case, while "http:/x" further down fails for its
  // missing second slash.
  EXPECT_TRUE(WQConfigUtils::isWebLink("HTTPS://example.com/"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("file:///etc/passwd"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("javascript:alert(1)"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("http:/x"));
  EXPECT_FALSE(WQConfigUtils::isWebLink(""));
}

class WQConfigUtilsFilesTest : public opstest::OpsFixture {};

TEST_F(WQConfigUtilsFilesTest, PictureCountsAsDownloadedOnlyWhenItsFileExists) {
  // An ad without a picture address has nothing to wait for, so it counts as downloaded.
  EXPECT_TRUE(WQConfigUtils::isImgDownloaded(""));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/ad.png"));
  EXPECT_EQ(WQConfigUtils::getAdImgPath("http://h/x/ad.png"), keptPicture("http://h/x/ad.png"));
  std::filesystem::create_directories(adImgFolder());
  // The unnamed stream is destroyed at the end of this statement, which closes the file before the
  // next line looks for it.
  std::ofstream(keptPicture("http://h/ad.png")) << "png";
  EXPECT_TRUE(WQConfigUtils::isImgDownloaded("http://h/ad.png"));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/ad.png?v=2"));
  // A folder at a picture's name never counts as a downloaded picture.
  std::filesystem::create_directories(keptPicture("http://h/"));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/"));
}

// The language is read at each call, so a change shows at once. "en" and "zh" add their suffix,
// while "fr" leaves the key bare, which then names the member without a language.
TEST_F(WQConfigUtilsFilesTest, LocalKeyFollowsTheDeviceLanguage) {
  ov::setLanguageOverride("en");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info_en");
  ov::setLanguageOverride("zh");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info_zh");
  ov::setLanguageOverride("fr");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info");
}

}  // namespace
