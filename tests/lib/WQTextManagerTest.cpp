// The localised texts: which file a device language reads, how its entries read, and the
// fallbacks when files or keys are missing.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/SystemLanguage.h"
#include "engine/storage/FileUtils.h"
#include "lib/text/WQTextManager.h"
#include "support/ServiceReset.h"

namespace {

// Points the resource search at the fixture texts and picks the device language per test.
class WQTextManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The fixture folder is the only search path, so the texts found depend on nothing but the
    // files there.
    ov::FileUtils::getInstance()->setSearchPaths({OREVAULT_TEST_FIXTURES_DIR "/text/"});
  }
  // The language override outlives a test, so it is cleared here to keep it from reaching the
  // tests that run next.
  void TearDown() override {
    ovtest::resetServices();
    ov::setLanguageOverride("");
  }

  // The manager reads the language once, so the override has to be set before the new instance is
  // made, and the old instance released or getInstance would hand it back with the former
  // language.
  static WQTextManager* managerFor(const std::string& languageCode) {
    ov::setLanguageOverride(languageCode);
    WQTextManager::releaseInstance();
    return WQTextManager::getInstance();
  }
};

// German has no tag of its own and maps to English. For pictures the mark goes in before the
// extension.
TEST_F(WQTextManagerTest, GermanDeviceReadsTheEnglishFileAndEnglishPictures) {
  WQTextManager* texts = managerFor("de");
  EXPECT_EQ(texts->getStringByName("no_gold"), "Not enough gold");
  EXPECT_EQ(texts->getLocalImg("str_store.png"), "str_store_en.png");
}

TEST_F(WQTextManagerTest, ChineseDeviceReadsItsOwnFileAndPlainPictures) {
  WQTextManager* texts = managerFor("zh");
  EXPECT_EQ(texts->getStringByName("no_gold"), "金币不足");
  EXPECT_EQ(texts->getLocalImg("str_store.png"), "str_store.png");
}

// Unlike German, French has its own file tag; English is reached here because the fixture folder
// has no French file.
TEST_F(WQTextManagerTest, LanguageWithoutItsFileFallsBackToEnglish) {
  EXPECT_EQ(managerFor("fr")->getStringByName("no_gold"), "Not enough gold");
}

// Calls getInstance directly, since managerFor would release the manager and so pick up the new
// language.
TEST_F(WQTextManagerTest, LanguageIsReadOnceUntilTheManagerIsReleased) {
  managerFor("zh");
  ov::setLanguageOverride("en");
  EXPECT_EQ(WQTextManager::getInstance()->getStringByName("no_gold"), "金币不足");
}

TEST_F(WQTextManagerTest, BackslashesBecomeLineBreaks) {
  WQTextManager* texts = managerFor("en");
  EXPECT_EQ(texts->getStringByName("two_lines"), "First line\nSecond line");
  EXPECT_EQ(texts->getStringByName("blank_line"), "Top\n\nBottom");
}

// A missing key, a key without a value and an empty text all read the same, so a caller cannot
// tell them apart.
TEST_F(WQTextManagerTest, UnknownOrValuelessKeysGiveEmptyText) {
  WQTextManager* texts = managerFor("en");
  EXPECT_EQ(texts->getStringByName("no_such_key"), "");
  EXPECT_EQ(texts->getStringByName("without_value"), "");
  EXPECT_EQ(texts->getStringByName("empty_text"), "");
  // The pair after a key without a value is still read.
  EXPECT_EQ(texts->getStringByName("add_money_info"), "You got %d gold!");
}

// The search path is changed before managerFor builds the manager. Construction still succeeds
// without files, and only the result of loadWQStringData reports the failure.
TEST_F(WQTextManagerTest, MissingTextFilesLeaveAnEmptyDictionary) {
  ov::FileUtils::getInstance()->setSearchPaths({OREVAULT_TEST_BINARY_DIR "/no-texts-here/"});
  WQTextManager* texts = managerFor("en");
  EXPECT_EQ(texts->getStringByName("no_gold"), "");
  EXPECT_FALSE(texts->loadWQStringData());
}

TEST_F(WQTextManagerTest, TextFileNamesCarryTheLanguageTag) {
  EXPECT_EQ(WQTextManager::textFileName(LanguageType::CHINESE), "wqgameinfo_zh.plist");
  EXPECT_EQ(WQTextManager::textFileName(LanguageType::JAPANESE), "wqgameinfo_ja.plist");
  EXPECT_EQ(WQTextManager::textFileName(LanguageType::ENGLISH), "wqgameinfo_en.plist");
}

// The search goes on behind the inserted text. In "xxx" with x replaced by xy, looking again at
// what was inserted would find an x each time and never end.
TEST(WQTextManagerReplaceTest, ReplacesEveryOccurrenceWithoutRescanningInsertedText) {
  std::string text = "a-b-c";
  EXPECT_EQ(WQTextManager::replace_all(text, "-", "--"), "a--b--c");
  std::string repeated = "xxx";
  EXPECT_EQ(WQTextManager::replace_all(repeated, "x", "xy"), "xyxyxy");
  std::string none = "abc";
  EXPECT_EQ(WQTextManager::replace_all(none, "z", ""), "abc");
}

}  // namespace
