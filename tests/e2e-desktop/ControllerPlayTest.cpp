// Two game controllers plugged in while the game runs (SDL virtual joysticks) lead the way to a
// co-operative level with the D-pad and A and play it, each for its own player, the same way
// the keyboard does.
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

TEST_F(ControllerPlayTest, TwoControllersReachAndPlayACooperativeLevelLikeTheKeyboard) {
  write("keys.txt", desktoptest::keysToTheFirstLevel(1));
  ASSERT_EQ(run({"--headless", "--data-dir", path("keys"), "--script", path("keys.txt"),
                 "--frames", "1680", "--screenshot", path("keys.png")}),
            0)
      << stderrText();
  write("pads.txt", padsToTheFirstLevel(1) +
                        "at 26.0 pad 2 a\n"
                        "at 26.5 pad 1 a\n"
                        "at 27.0 pad 1 disconnect\n");
  ASSERT_EQ(run({"--headless", "--data-dir", path("pads"), "--script", path("pads.txt"),
                 "--record", path("pads-session.txt"), "--frames", "1680", "--screenshot",
                 path("pads.png")}),
            0)
      << stderrText();
  const auto keys = load(path("keys.png"));
  const auto pads = load(path("pads.png"));
  ASSERT_TRUE(keys && pads);
  // The same level: the target box of the top bar.
  EXPECT_EQ(differingPixels(keys.get(), pads.get(), {60, 5, 160, 60}), 0);
  // Each controller's A reached the game as its own player's key, the second one first.
  const std::string session = read(path("pads-session.txt"));
  const std::size_t second = session.find("press pad2 enter");
  const std::size_t first = session.find("press pad1 enter", second);
  EXPECT_NE(second, std::string::npos) << session;
  EXPECT_NE(first, std::string::npos) << session;
}

}  // namespace
