// A player without a sound device reads one line from the game saying so, and not the sound
// libraries' own complaints. The device is one ALSA cannot know, so the run is the same on a
// machine with a sound card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class NoSoundDeviceRunTest : public ::testing::Test, public DesktopRun {};

TEST_F(NoSoundDeviceRunTest, TheGameSaysItOnceAndTheLibrariesKeepQuiet) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "orevault_no_such_device", 1);
  // The offscreen driver's GL libraries keep allocations the leak checker would report.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
  ASSERT_EQ(run({"--data-dir", path("data"), "--frames", "30"}), 0) << stderrText();
  const std::string error = stderrText();
  EXPECT_EQ(error.find("ALSA lib"), std::string::npos) << error;
  const auto lines = std::ranges::count(error, '\n');
  EXPECT_EQ(lines, 1) << error;
  EXPECT_NE(error.find("audio: no sound device could be opened; the game plays on without sound"),
            std::string::npos)
      << error;
}

}  // namespace
