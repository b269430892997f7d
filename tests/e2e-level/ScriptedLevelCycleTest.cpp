// The built program played through a whole level cycle by an input script, as a player would:
// menu, mode, map and level, the start panel, the teaching, a won level with props, the level
// end panel, the store between levels, the next level with its pause panel (by button and by
// the back key). Every frame taken is kept in <build>/tests/level-cycle/ to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace {

// The frames the script takes, in order.
const std::vector<std::string> kFrames = {
    "01-start-panel.png",       "02-teaching-step0.png",    "03-teaching-step9.png",
    "04-teaching-step12.png",   "05-playing.png",           "06-level-end-sliding.png",
    "07-level-end-burst.png",   "08-level-end-win.png",     "09-store.png",
    "10-level2-start.png",      "11-pause-dropping.png",    "12-pause.png",
    "13-pause-music-off.png",   "14-pause-lifting.png",     "15-level2-resumed.png",
    "16-pause-by-back-key.png", "17-level2-after-back.png",
};

// The script, in the game time of the first map's 58 s level. Taps are in design points.
std::string levelCycleScript() {
  std::ostringstream script;
  const auto at = [&script](double seconds) -> std::ostringstream& {
    script << "at " << seconds << ' ';
    return script;
  };
  const auto shot = [&](double seconds, int frame) {
    at(seconds) << "screenshot " << kFrames[frame - 1] << '\n';
  };
  at(3.0) << "tap 820 335\n";  // play
  at(5.0) << "tap 224 290\n";  // single player
  at(7.0) << "tap 560 330\n";  // the first map
  at(9.0) << "tap 290 95\n";   // its first level
  shot(10.5, 1);
  shot(13.25, 2);
  for (int step = 1; step <= 16; ++step) {  // one tap per teaching step
    const double tapAt = 14.0 + 0.3 * (step - 1);
    at(tapAt) << "tap 600 300\n";
    if (step == 9) shot(tapAt + 0.15, 3);
    if (step == 12) shot(tapAt + 0.15, 4);
  }
  for (double jewel : {19.1, 34.6, 50.1, 65.6}) at(jewel) << "tap 40 291\n";    // double value
  for (double power : {19.3, 29.5, 39.7, 49.9}) at(power) << "tap 1100 192\n";  // reel faster
  for (int claw = 20; claw < 78; claw += 2) at(claw) << "tap 600 300\n";
  shot(40.5, 5);
  shot(76.5, 6);
  shot(77.0, 7);
  shot(79.0, 8);
  at(81.5) << "tap 736 78\n";  // next
  shot(84.0, 9);
  at(85.0) << "key back\n";  // leaves the store
  shot(86.5, 10);
  at(92.0) << "tap 1100 35\n";  // the pause button
  shot(92.2, 11);
  shot(93.5, 12);
  at(94.0) << "tap 568 483\n";  // music off
  shot(95.0, 13);
  at(95.5) << "tap 568 379\n";  // resume
  shot(96.0, 14);
  shot(97.5, 15);
  at(98.0) << "key back\n";  // pauses
  shot(99.5, 16);
  at(100.0) << "key back\n";  // resumes
  shot(101.5, 17);
  at(102.0) << "quit\n";
  return script.str();
}

// A short session: the first level won (with the teaching tapped through and props used), then
// one strength potion bought in the store the level end panel leads to.
std::string winAndBuyScript() {
  std::ostringstream script;
  script << "at 3 tap 820 335\nat 5 tap 224 290\nat 7 tap 560 330\nat 9 tap 290 95\n";
  for (int step = 0; step < 16; ++step) script << "at " << 14.0 + 0.3 * step << " tap 600 300\n";
  for (double jewel : {19.1, 34.6, 50.1, 65.6}) script << "at " << jewel << " tap 40 291\n";
  for (double power : {19.3, 29.5, 39.7, 49.9}) script << "at " << power << " tap 1100 192\n";
  for (int claw = 20; claw < 78; claw += 2) script << "at " << claw << " tap 600 300\n";
  script << "at 81.5 tap 736 78\n"     // next, through the store
         << "at 84 tap 280 140\n"      // the strength potion's tile
         << "at 85 tap 416 97\n"       // buy one
         << "at 86 quit\n";
  return script.str();
}

class ScriptedLevelCycleTest : public ::testing::Test {
 protected:
  void TearDown() override { ovtest::resetServices(); }

  std::string path(const std::string& name) const { return folder_.path() + name; }

  // The game the program saved, read as the next start would read it.
  GameData* savedGame() const {
    ov::FileUtils::getInstance()->setWritablePath(path("data/"));
    ov::AudioEngine::useNullDevice(true);
    GameData::releaseInstance();
    ov::SettingsStore::destroyInstance();
    return GameData::getInstance();
  }

 private:
  ovtest::ScratchFolder folder_;
};

TEST_F(ScriptedLevelCycleTest, AWonLevelGoesThroughTheStoreToTheNextLevelAndItsPausePanel) {
  const std::string frames = std::string(OREVAULT_TEST_BINARY_DIR) + "/level-cycle/";
  std::filesystem::remove_all(frames);
  std::filesystem::create_directories(frames);
  std::ofstream(path("level-cycle.txt")) << levelCycleScript();
  const int exitCode =
      spinetest::runProgram({"--headless", "--lang", "en", "--data-dir", path("data/"), "--script",
                             path("level-cycle.txt"), "--screenshot-dir", frames},
                            path("stderr.txt"));
  ASSERT_EQ(exitCode, 0) << spinetest::readText(path("stderr.txt"));
  for (const std::string& frame : kFrames) {
    EXPECT_TRUE(std::filesystem::exists(frames + frame)) << frame;
  }
  // The win paid the full 100 on top of the first 200 gold, and opened the second level.
  GameData* saved = savedGame();
  EXPECT_EQ(saved->money.getValue(), 300u);
  EXPECT_EQ(saved->mapProgress[0], 1);
  EXPECT_EQ(saved->levelScore[0].getValue(), 100u);
  EXPECT_FALSE(saved->needTeaching);
  EXPECT_FALSE(saved->soundOn) << "the music was switched off in the second level";
}

// The store file is the players' progress: whatever is rebuilt inside the game, the same session
// leaves the same bytes as the recorded file. A change that means to change the saved form
// records the file again (run the session, copy data/settings.store over the fixture).
TEST_F(ScriptedLevelCycleTest, AWonLevelAndAPurchaseWriteTheStoreByteForByteAsRecorded) {
  std::ofstream(path("win-and-buy.txt")) << winAndBuyScript();
  const int exitCode = spinetest::runProgram(
      {"--headless", "--lang", "en", "--data-dir", path("data/"), "--script",
       path("win-and-buy.txt")},
      path("stderr.txt"));
  ASSERT_EQ(exitCode, 0) << spinetest::readText(path("stderr.txt"));
  const std::string recorded = OREVAULT_TEST_FIXTURES_DIR "/store/won-and-bought.store";
  const std::string expected = spinetest::readText(recorded);
  ASSERT_FALSE(expected.empty()) << recorded;
  EXPECT_EQ(spinetest::readText(path("data/settings.store")), expected)
      << "the session's store differs from " << recorded;
}

}  // namespace
