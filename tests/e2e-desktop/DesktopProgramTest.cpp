// The desktop program as a player starts it: its usage and its answer to mistakes, a recorded
// session that replays exactly, and the notice when progress cannot be saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class DesktopProgramTest : public ::testing::Test, public DesktopRun {};

TEST_F(DesktopProgramTest, HelpListsEveryOptionAndSubcommandOnALineOfItsOwn) {
  ASSERT_EQ(run({"--help"}), 0);
  const std::string usage = stdoutText();
  for (const char* entry :
       {"--data-dir DIR", "--res-dir DIR", "--lang CODE", "--config-server URL", "--browser CMD",
        "--headless", "--frames N", "--screenshot FILE", "--script FILE", "--screenshot-dir DIR",
        "--record FILE", "--seed N", "--stats", "--fullscreen", "--verbose", "--help", "simulate",
        "levels"}) {
    const std::size_t at = usage.find(std::string("\n  ") + entry + " ");
    EXPECT_NE(at, std::string::npos) << entry;
  }
}

TEST_F(DesktopProgramTest, AMistakeGetsOneLineAndExitStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--no-such-option"}, "unknown option '--no-such-option'"},
      {{"--seed", "many"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--record"}, "--record needs a value"},
      {{"--frames", "-3"}, "--frames needs a positive whole number"},
      {{"--headless", "--record", "/dev/full", "--frames", "5"},
       "cannot write the recording /dev/full"},
      {{"--headless", "--lang", "fr"},
       "--headless shows nothing: give it --frames N, --script FILE or --screenshot FILE, e.g. "
       "./play.sh --headless --frames 240 --screenshot menu.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), 2) << c.message;
    const std::string error = stderrText();
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
  }
}

TEST_F(DesktopProgramTest, ARecordedSessionReplaysToTheSameLevel) {
  // A single-player level reached and played with the keyboard alone, then replayed from the
  // recording in a fresh data folder: the same seed, the same taps on the same frames.
  std::string play = desktoptest::keysToTheFirstLevel(0);
  for (double at = 26.0; at < 40.0; at += 1.7) {
    play += "at " + std::to_string(at) + " key space\n";
  }
  write("play.txt", play);
  ASSERT_EQ(
      run({"--headless", "--data-dir", path("first"), "--seed", "99", "--script", path("play.txt"),
           "--record", path("session.txt"), "--frames", "2460", "--screenshot", path("first.png")}),
      0)
      << stderrText();
  const std::string recording = read(path("session.txt"));
  EXPECT_NE(recording.find("at 0.000000 seed 99\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" press keyboard space\n"), std::string::npos) << recording;
  ASSERT_EQ(run({"--headless", "--data-dir", path("second"), "--script", path("session.txt"),
                 "--frames", "2460", "--screenshot", path("second.png")}),
            0)
      << stderrText();
  const auto first = load(path("first.png"));
  const auto second = load(path("second.png"));
  ASSERT_TRUE(first && second);
  // The level money and the timer of the top bar, and the play field beneath the miner.
  EXPECT_EQ(differingPixels(first.get(), second.get(), {0, 0, 1136, 70}), 0);
  EXPECT_EQ(differingPixels(first.get(), second.get(), {0, 200, 1136, 440}), 0);
  // And it is a level: without the keys the main menu stands there instead.
  ASSERT_EQ(run({"--headless", "--data-dir", path("idle"), "--frames", "2460", "--screenshot",
                 path("idle.png")}),
            0);
  const auto idle = load(path("idle.png"));
  ASSERT_TRUE(idle);
  EXPECT_GT(differingPixels(first.get(), idle.get(), {0, 0, 1136, 70}), 20000);
}

TEST_F(DesktopProgramTest, ProgressThatCannotBeSavedIsToldOnceAndTheGameGoesOn) {
  // The settings file's place is taken by a folder.
  std::filesystem::create_directories(path("blocked/settings.store"));
  ASSERT_EQ(run({"--headless", "--data-dir", path("blocked"), "--frames", "150", "--screenshot",
                 path("blocked.png")}),
            0);
  const std::string log = stderrText();
  const std::string notice = "progress cannot be saved: " + path("blocked/settings.store");
  EXPECT_NE(log.find(notice), std::string::npos) << log;
  EXPECT_EQ(log.find(notice), log.rfind(notice)) << log;
  ASSERT_EQ(run({"--headless", "--data-dir", path("fine"), "--frames", "150", "--screenshot",
                 path("fine.png")}),
            0);
  EXPECT_EQ(stderrText().find("progress cannot be saved"), std::string::npos);
  const auto blocked = load(path("blocked.png"));
  const auto fine = load(path("fine.png"));
  ASSERT_TRUE(blocked && fine);
  // The toast's bubble stands at the bottom centre of the menu.
  EXPECT_GT(differingPixels(blocked.get(), fine.get(), {468, 520, 200, 30}), 2000);
}

}  // namespace
