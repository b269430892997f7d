// The window opens as the player left it: its size, place and fullscreen state are written to
// the data folder when the game ends and used at the next start. The window is a real one of
// SDL's offscreen driver (not --headless, which keeps no window state).
#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class WindowStateRunTest : public ::testing::Test, public DesktopRun {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The offscreen driver's GL libraries keep allocations the leak checker would report.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  }
  int start(const std::string& shot) {
    return run({"--data-dir", path("data"), "--frames", "20", "--screenshot", path(shot)});
  }
  std::string state() const { return read(path("data/window.state")); }
};

TEST_F(WindowStateRunTest, TheWindowOpensAtTheSizeAndStateItWasLeftIn) {
  ASSERT_EQ(start("first.png"), 0) << stderrText();
  EXPECT_NE(state().find(" 1136 640 0\n"), std::string::npos) << state();

  write("data/window.state", "30 40 900 500 0\n");
  ASSERT_EQ(start("resized.png"), 0) << stderrText();
  const auto resized = load(path("resized.png"));
  ASSERT_TRUE(resized);
  EXPECT_EQ(resized->w, 900);
  EXPECT_EQ(resized->h, 500);

  write("data/window.state", "30 40 900 500 1\n");
  ASSERT_EQ(start("fullscreen.png"), 0) << stderrText();
  const auto fullscreen = load(path("fullscreen.png"));
  ASSERT_TRUE(fullscreen);
  EXPECT_NE(fullscreen->w, 900);
  // Left in fullscreen, with the size to go back to kept.
  EXPECT_NE(state().find(" 900 500 1\n"), std::string::npos) << state();
}

}  // namespace
