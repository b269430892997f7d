// The options file: what is written reads back the same, a later version's names are skipped,
// and a damaged or hostile file reads as the defaults, is said once in the log and kept aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/OptionsFile.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"
#include "support/FileText.h"
#include "support/SheetFiles.h"

namespace {

using ov::KeyCode;

// Every option away from its default, so a value lost on the way shows.
PlayerOptions changedOptions() {
  PlayerOptions options;
  options.language = "ko";
  options.musicVolume = 30;
  // Zero is the lowest volume and must survive as a value, not be taken for a missing one.
  options.effectsVolume = 0;
  options.renderer = ov::RendererChoice::Software;
  options.calmEffects = true;
  // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void. The
  // five new keys differ from one another, since decode refuses clashes such as one key for pause
  // and claw.
  EXPECT_TRUE(options.rebind(KeyAction::Claw, KeyCode::X));
  EXPECT_TRUE(options.rebind(KeyAction::LeftClaw, KeyCode::Q));
  EXPECT_TRUE(options.rebind(KeyAction::RightClaw, KeyCode::F5));
  EXPECT_TRUE(options.rebind(KeyAction::Pause, KeyCode::Tab));
  EXPECT_TRUE(options.rebind(KeyAction::Back, KeyCode::Num0));
  return options;
}

TEST(OptionsFileTest, WhatIsWrittenReadsBackTheSame) {
  // The defaults cover actions with two keys, such as Space and Down for the claw; the changed set
  // covers actions rebound to a single key.
  for (const PlayerOptions& options : {PlayerOptions{}, changedOptions()}) {
    PlayerOptions read;
    read.musicVolume = 55;  // decode must replace it, not keep it
    std::string problem;
    ASSERT_TRUE(OptionsFile::decode(OptionsFile::encode(options), read, problem)) << problem;
    EXPECT_EQ(read, options) << OptionsFile::encode(options);
  }
}

TEST(OptionsFileTest, ALaterVersionsNamesAreSkippedAndMissingOnesKeepTheirDefaults) {
  PlayerOptions read;
  std::string problem;
  // Besides the higher version and the unknown window-opacity, the text has a comment, an empty
  // line and repeated spaces between the keys, none of which may stop the lines after them from
  // being read.
  ASSERT_TRUE(
      OptionsFile::decode("orevault-options 7\n"
                          "# written by a later build\n"
                          "music-volume 40\n"
                          "window-opacity 80\n"
                          "\n"
                          "keys-pause  q   f1\n",
                          read, problem))
      << problem;
  PlayerOptions expected;
  expected.musicVolume = 40;
  // The array is indexed by action, and its two slots follow the order in the file: q first, then
  // f1.
  expected.keys[static_cast<std::size_t>(KeyAction::Pause)] = {KeyCode::Q, KeyCode::F1};
  EXPECT_EQ(read, expected);
}

TEST(OptionsFileTest, RefusesFilesThatAreNotWholeOptionsOfOurs) {
  // A valid first line, so that a case built on it is refused for what follows and not for its
  // header.
  const std::string header = "orevault-options 1\n";
  // Some clashes need only one line to differ from the defaults, but both sides are written out to
  // keep the cases independent of them. The last case passes the size limit by exactly the
  // header's 19 bytes, as the filler alone is already kMaxBytes long.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no header", "music-volume 40\n"},
      {"another program's file", "OVSTORE 1 0 0 0\n"},
      {"a version that is no number", "orevault-options one\n"},
      {"a volume above 100", header + "music-volume 101\n"},
      {"a volume with a tail", header + "effects-volume 40%\n"},
      {"two values", header + "music-volume 40 50\n"},
      {"a language the game has not", header + "language de\n"},
      {"a renderer it cannot choose", header + "renderer vulkan\n"},
      {"calm as a number", header + "calm-effects 1\n"},
      {"a name given twice", header + "music-volume 40\nmusic-volume 50\n"},
      {"an unknown key", header + "keys-claw hyper\n"},
      {"three keys", header + "keys-claw a b c\n"},
      {"no key", header + "keys-pause\n"},
      {"Escape bound", header + "keys-claw escape\n"},
      {"the sound key bound", header + "keys-claw m\n"},
      {"one key twice", header + "keys-claw a a\n"},
      {"pause and claw on one key", header + "keys-claw space\nkeys-pause space\n"},
      {"both claws on one key", header + "keys-left-claw k\nkeys-right-claw k\n"},
      {"control bytes", header + "language en\x01\n"},
      {"a very long line", header + "language " + std::string(300, 'e') + "\n"},
      {"too large", header + std::string(OptionsFile::kMaxBytes, '#')},
  };
  for (const auto& c : cases) {
    PlayerOptions read;
    // 55 appears in none of the texts, so a partly applied file shows: with the name given twice,
    // a decoder that wrote straight into read would leave 40 or 50 here.
    read.musicVolume = 55;
    std::string problem;
    EXPECT_FALSE(OptionsFile::decode(c.text, read, problem)) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
    EXPECT_EQ(read.musicVolume, 55) << c.what << ": options changed by a refused file";
  }
}

// Collects each log line while a test runs, so that tests can check how often a problem is told as
// well as what load and save return.
class OptionsFileOnDiskTest : public ovtest::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Set after the base SetUp, so its own lines are not counted. The line is only a view, so a
    // string copy is kept.
    ov::setLogSink([this](ov::LogLevel, std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    // The sink holds this, so it must be gone before the fixture is destroyed; clearing it first
    // also keeps lines from the base TearDown out.
    ov::setLogSink({});
    EngineFixture::TearDown();
  }
  // Lists the names directly inside the data folder, folders included. The iterator's order is
  // unspecified, so callers compare only lists of one entry; sort the names before comparing
  // longer ones.
  std::vector<std::string> filesInData() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::vector<std::string> log_;
};

TEST_F(OptionsFileOnDiskTest, NoFileReadsAsTheDefaultsWithoutALine) {
  EXPECT_EQ(OptionsFile::load(OptionsFile::defaultPath()), PlayerOptions{});
  // The result alone cannot tell a missing file from a damaged one, as both read as the defaults;
  // the empty log does.
  EXPECT_TRUE(log_.empty());
}

TEST_F(OptionsFileOnDiskTest, SavedOptionsLoadAgainAndNothingElseIsLeftBeside) {
  const PlayerOptions options = changedOptions();
  ASSERT_TRUE(OptionsFile::save(OptionsFile::defaultPath(), options));
  // The first save creates the file, the second has to replace an existing one. Both must leave
  // just the one name in the folder.
  ASSERT_TRUE(OptionsFile::save(OptionsFile::defaultPath(), options));
  EXPECT_EQ(OptionsFile::load(OptionsFile::defaultPath()), options);
  EXPECT_EQ(filesInData(), std::vector<std::string>{OptionsFile::kFileName});
  EXPECT_TRUE(log_.empty());
}

TEST_F(OptionsFileOnDiskTest, ADamagedFileReadsAsTheDefaultsWithOneLineAndIsKeptAside) {
  const std::string path = OptionsFile::defaultPath();
  // The header is valid and 400 is above the limit of 100, so the refusal comes from the volume
  // line, which the log line must name.
  const std::string damaged = "orevault-options 1\nmusic-volume 400\n";
  ASSERT_TRUE(ovtest::writeText(path, damaged));
  EXPECT_EQ(OptionsFile::load(path), PlayerOptions{});
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("music-volume"), std::string::npos) << log_[0];
  const std::vector<std::string> files = filesInData();
  // One entry means the damaged file was moved to its new name, not copied, so the next load finds
  // no file at the old path.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(files[0].starts_with(std::string(OptionsFile::kFileName) + ".damaged-")) << files[0];
  EXPECT_EQ(spinetest::readText(dataFolder() + files[0]), damaged);
}

TEST_F(OptionsFileOnDiskTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
  const std::string path = OptionsFile::defaultPath();
  ASSERT_TRUE(OptionsFile::save(path, PlayerOptions{}));
  // A folder where the file's temporary copy would go cannot be replaced by a file.
  std::filesystem::create_directory(dataFolder() + "blocked");
  // The options passed here differ from those saved at path, so values that ended up in the wrong
  // file would show in the load below.
  EXPECT_FALSE(OptionsFile::save(dataFolder() + "blocked", changedOptions()));
  // Checked before the load, so the one line can only come from the saves.
  EXPECT_EQ(log_.size(), 1u);
  EXPECT_EQ(OptionsFile::load(path), PlayerOptions{});
}

}  // namespace
