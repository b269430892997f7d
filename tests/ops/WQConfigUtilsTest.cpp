// The text helpers behind version comparison, localised members and ad picture names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OpsFixture.h"
#include "ops/WQConfigUtils.h"

namespace {

struct SplitCase {
  std::string text;
  std::vector<std::string> pieces;
};

TEST(WQConfigUtilsTest, SplitKeepsInnerEmptyPiecesAndDropsOnlyTheTrailingOne) {
  const SplitCase cases[] = {
      {"1.2.", {"1", "2"}}, {"1..2", {"1", "", "2"}}, {"", {}},    {"1.2.3", {"1", "2", "3"}},
      {"abc", {"abc"}},     {".1", {"", "1"}},        {".", {""}}, {"1..", {"1", ""}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(WQConfigUtils::wqSplit(c.text, "."), c.pieces) << c.text;
  }
  EXPECT_EQ(WQConfigUtils::wqSplit("a::b", "::"), (std::vector<std::string>{"a", "b"}));
}

TEST(WQConfigUtilsTest, AllNumAcceptsOnlyDigitsAndTheEmptyText) {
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

int signOf(int value) {
  return (value > 0) - (value < 0);
}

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
  EXPECT_EQ(WQConfigUtils::compareVersions("1.5", "1.2"), 3);
}

TEST(WQConfigUtilsTest, FileNameIsTheTextAfterTheLastSlash) {
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("http://h/a/b/ad.png"), "ad.png");
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("http://h/a/"), "");
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl("ad.png"), "");
  EXPECT_EQ(WQConfigUtils::parseFileNameFromUrl(""), "");
}

TEST(WQConfigUtilsTest, OnlyPlainNamesAreUsableAsPictureFiles) {
  EXPECT_TRUE(WQConfigUtils::isPlainFileName("ad.png"));
  EXPECT_TRUE(WQConfigUtils::isPlainFileName("ad.png?v=2"));
  EXPECT_TRUE(WQConfigUtils::isPlainFileName(std::string(128, 'a')));
  const std::string refused[] = {"",     ".",    "..",
                                 "a\\b", "a/b",  std::string(129, 'a'),
                                 "a\nb", "a\tb", std::string("a\0b", 3),
                                 "a\x7f"};
  for (const std::string& name : refused) {
    EXPECT_FALSE(WQConfigUtils::isPlainFileName(name)) << name;
  }
}

TEST(WQConfigUtilsTest, OnlyHttpAndHttpsAreWebLinks) {
  EXPECT_TRUE(WQConfigUtils::isWebLink("http://example.com/"));
  EXPECT_TRUE(WQConfigUtils::isWebLink("HTTPS://example.com/"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("file:///etc/passwd"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("javascript:alert(1)"));
  EXPECT_FALSE(WQConfigUtils::isWebLink("http:/x"));
  EXPECT_FALSE(WQConfigUtils::isWebLink(""));
}

class WQConfigUtilsFilesTest : public opstest::OpsFixture {};

TEST_F(WQConfigUtilsFilesTest, PictureCountsAsDownloadedOnlyWhenItsPlainFileExists) {
  EXPECT_TRUE(WQConfigUtils::isImgDownloaded(""));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/ad.png"));
  std::filesystem::create_directories(adImgFolder());
  std::ofstream(adImgFolder() + "ad.png") << "png";
  EXPECT_TRUE(WQConfigUtils::isImgDownloaded("http://h/ad.png"));
  EXPECT_EQ(WQConfigUtils::getAdImgPath("http://h/x/ad.png"), adImgFolder() + "ad.png");
  // The folder itself and its parent exist, yet never count as a downloaded picture.
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/.."));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/."));
  EXPECT_FALSE(WQConfigUtils::isImgDownloaded("http://h/"));
  EXPECT_EQ(WQConfigUtils::getAdImgPath("http://h/.."), "");
}

TEST_F(WQConfigUtilsFilesTest, LocalKeyFollowsTheDeviceLanguage) {
  ov::setLanguageOverride("en");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info_en");
  ov::setLanguageOverride("zh");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info_zh");
  ov::setLanguageOverride("fr");
  EXPECT_EQ(WQConfigUtils::converToLocalKey("comment_info"), "comment_info");
}

}  // namespace
