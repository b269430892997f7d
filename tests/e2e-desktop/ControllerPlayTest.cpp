// Each mode reached with the keyboard alone, and with two game controllers plugged in while
// the game runs (SDL virtual joysticks) that lead the way with the D-pad and A and then play,
// each for its own player.
#include <gtest/gtest.h>

#include <regex>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class ControllerPlayTest : public ::testing::Test, public DesktopRun {};

// The keyboard's way to the level, the keys turned into the first controller's buttons.
std::string padsToTheFirstLevel(int mode) {
  std::string script = "at 0.5 pad 1 connect\nat 1.0 pad 2 connect\n";
  script += std::regex_replace(desktoptest::keysToTheFirstLevel(mode),
                               std::regex("key (down|left|right)"), "pad 1 $1");
  return std::regex_replace(script, std::regex("key enter"), "pad 1 a");
}

TEST_F(ControllerPlayTest, EveryModeIsReachedAndPlayedWithTheKeyboardOrTwoControllers) {
  ASSERT_EQ(run({"--headless", "--data-dir", path("idle"), "--frames", "1680", "--screenshot",
                 path("idle.png")}),
            0);
  const auto idle = load(path("idle.png"));
  ASSERT_TRUE(idle);
  for (int mode = 0; mode < 3; ++mode) {
    const std::string name = "mode" + std::to_string(mode);
    write(name + "-keys.txt", desktoptest::keysToTheFirstLevel(mode));
    ASSERT_EQ(
        run({"--headless", "--data-dir", path(name + "-keys"), "--script", path(name + "-keys.txt"),
             "--frames", "1680", "--screenshot", path(name + "-keys.png")}),
        0)
        << stderrText();
    write(name + "-pads.txt", padsToTheFirstLevel(mode) +
                                  "at 26.0 pad 2 a\n"
                                  "at 26.5 pad 1 a\n"
                                  "at 27.0 pad 1 disconnect\n");
    ASSERT_EQ(run({"--headless", "--data-dir", path(name + "-pads"), "--script",
                   path(name + "-pads.txt"), "--record", path(name + "-session.txt"), "--frames",
                   "1680", "--screenshot", path(name + "-pads.png")}),
              0)
        << stderrText();
    const auto keys = load(path(name + "-keys.png"));
    const auto pads = load(path(name + "-pads.png"));
    ASSERT_TRUE(keys && pads);
    // The same level, and a level at all: the target box of its top bar, where the menu shows
    // its sky.
    EXPECT_EQ(differingPixels(keys.get(), pads.get(), {60, 5, 160, 60}), 0) << name;
    EXPECT_GT(differingPixels(keys.get(), idle.get(), {60, 5, 160, 60}), 2000) << name;
    // Each controller's A reached the game as its own player's key, the second one first.
    const std::string session = read(path(name + "-session.txt"));
    const std::size_t second = session.find("press pad2 enter");
    EXPECT_NE(second, std::string::npos) << name;
    EXPECT_NE(session.find("press pad1 enter", second), std::string::npos) << name;
  }
}

}  // namespace
