// The program started headless as a player or CI would: the start-up logo, then the menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/PixelFile.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

using ovtest::loadPixels;
using ovtest::SurfacePtr;

Uint32 pixel(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// How many points of a coarse grid differ between two pictures of one size.
int differingPoints(const SDL_Surface& a, const SDL_Surface& b) {
  int differing = 0;
  for (int y = 0; y < a.h; y += 16) {
    for (int x = 0; x < a.w; x += 16) differing += pixel(a, x, y) != pixel(b, x, y);
  }
  return differing;
}

class StartUpRunTest : public ::testing::Test {
 protected:
  // Runs the program headless on the test's own data folder; its stderr goes to stderrText().
  int run(std::vector<std::string> args) {
    args.insert(args.begin(),
                {"--headless", "--data-dir", path("data"), "--screenshot-dir", path("")});
    return spinetest::runProgram(std::move(args), path("stderr.txt"));
  }
  std::string path(const std::string& name) const { return folder_.path() + name; }
  std::string stderrText() const { return spinetest::readText(path("stderr.txt")); }
  void writeScript(const std::string& text) const { std::ofstream(path("run.txt")) << text; }

 private:
  ovtest::ScratchFolder folder_;
};

TEST_F(StartUpRunTest, StartsOnTheStartUpLogoAndTheMenuFollowsAfterOneAndAHalfSeconds) {
  writeScript(
      "at 0.7 screenshot logo.png\nat 1.45 screenshot logo_late.png\nat 1.55 screenshot "
      "menu.png\n");
  ASSERT_EQ(run({"--frames", "120", "--screenshot", path("end.png"), "--script", path("run.txt")}),
            0)
      << stderrText();
  SurfacePtr logo = loadPixels(path("logo.png"));
  SurfacePtr logoLate = loadPixels(path("logo_late.png"));
  SurfacePtr menu = loadPixels(path("menu.png"));
  SurfacePtr end = loadPixels(path("end.png"));
  ASSERT_TRUE(logo && logoLate && menu && end);
  EXPECT_EQ(logo->w, 1136);
  EXPECT_EQ(logo->h, 640);
  // The logo stands out from the background around it.
  EXPECT_NE(pixel(*logo, logo->w / 2, logo->h / 2), pixel(*logo, 4, 4));
  // The finished logo is uncovered from the left: by 1.45 s more of it shows than at 0.7 s.
  EXPECT_GT(differingPoints(*logo, *logoLate), 0);
  // Just before 1.5 s the logo is still up; just after, the menu has replaced it for good (the
  // menu itself moves: its buttons swing in and its stars twinkle).
  EXPECT_GT(differingPoints(*logoLate, *menu), 0);
  EXPECT_GT(differingPoints(*logoLate, *end), 0);
}

TEST_F(StartUpRunTest, AScriptEndsTheRunOnTime) {
  writeScript("at 2.0 quit\n");
  EXPECT_EQ(run({"--script", path("run.txt")}), 0) << stderrText();
}

}  // namespace
