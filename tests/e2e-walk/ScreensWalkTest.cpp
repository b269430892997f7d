// A new player's first visit, scripted: from the start-up logo through the menu, help, team
// information, the store and its item panel, mode, map and level selection, the store over level
// selection, a level start, the pause panel and back to the menu and its quit question. Every
// screen is photographed; the walk fails on a resource the log reports missing, on a screen that
// draws next to nothing, and on a step that left the screen as it was.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/PixelFile.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

// One line of the script; a shot names the screen it photographs.
struct WalkStep {
  float at;
  const char* command;  // an input-script command without its time
  const char* shot;     // the screenshot's name, or null
};

// Coordinates are design points from the lower left, aimed at the centres of the buttons.
constexpr WalkStep kWalk[] = {
    {4.0f, nullptr, "01_menu"},
    {4.2f, "tap 52 65", nullptr},  // help
    {5.0f, nullptr, "02_help"},
    {5.2f, "tap 568 115", nullptr},  // the panel's back button
    {6.0f, "tap 157 65", nullptr},   // team information
    {6.8f, nullptr, "03_team"},
    {7.0f, "key back", nullptr},
    {7.8f, "tap 887 208", nullptr},  // store
    {8.4f, nullptr, "04_store"},
    {8.6f, "tap 280 140", nullptr},  // the strength potion's tile
    {9.4f, nullptr, "05_item_panel"},
    {9.6f, "tap 416 97", nullptr},  // buy one
    {9.9f, nullptr, "06_purchase"},
    {10.6f, "key back", nullptr},     // closes the panel only
    {11.3f, "key back", nullptr},     // leaves the store
    {12.0f, "tap 820 333", nullptr},  // play
    {12.5f, nullptr, "07_mode"},
    {12.7f, "key back", nullptr},
    {13.2f, nullptr, "08_menu_again"},
    {13.4f, "tap 820 333", nullptr},
    {13.9f, "tap 224 291", nullptr},  // single player
    {14.5f, nullptr, "09_map"},
    {14.7f, "drag 800 320 500 320 0.3", nullptr},  // on to the locked second map
    {15.5f, nullptr, "10_map_locked"},
    {15.7f, "tap 71 320", nullptr},  // the previous-map arrow
    {16.3f, "key back", nullptr},
    {16.8f, nullptr, "11_mode_again"},
    {17.0f, "tap 224 291", nullptr},
    {17.6f, "tap 568 320", nullptr},  // the first map's card
    {18.2f, nullptr, "12_levels"},
    {18.4f, "drag 900 30 500 30 0.3", nullptr},  // the second page
    {19.2f, nullptr, "13_levels_page_2"},
    {19.4f, "tap 75 578", nullptr},  // level selection's back button
    {20.0f, "tap 568 320", nullptr},
    {20.6f, "tap 1040 565", nullptr},  // the store over level selection
    {21.2f, nullptr, "14_store_from_levels"},
    {21.4f, "tap 75 592", nullptr},  // the store's back button
    {22.0f, "tap 290 95", nullptr},  // level 1
    {22.8f, nullptr, "15_level_start"},
};

// Taps through the first level's teaching, then plays on.
constexpr float kTeachingTapsFrom = 24.0f;
constexpr float kTeachingTapPitch = 0.25f;
constexpr int kTeachingTaps = 29;

constexpr WalkStep kWalkOut[] = {
    {32.0f, nullptr, "16_level"},
    {32.2f, "key back", nullptr},
    {33.0f, nullptr, "17_pause"},
    {33.2f, "tap 568 174", nullptr},  // back to the main menu
    {36.0f, nullptr, "18_menu_from_level"},
    {36.2f, "key back", nullptr},
    {37.0f, nullptr, "19_exit_question"},
    {37.2f, "quit", nullptr},
};

// Shots of one screen reached two ways: a wrong turn on the way back would show elsewhere.
struct SameScreen {
  const char* first;
  const char* again;
};
constexpr SameScreen kSameScreens[] = {
    {"01_menu", "18_menu_from_level"},
    {"07_mode", "11_mode_again"},
    {"04_store", "14_store_from_levels"},
};

using ovtest::differingShare;
using ovtest::loadPixels;
using ovtest::SurfacePtr;

Uint32 pixel(const SDL_Surface& surface, int x, int y) {
  return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// The colours seen on a coarse grid, with how often each was seen.
std::map<Uint32, int> gridColours(const SDL_Surface& surface) {
  std::map<Uint32, int> colours;
  for (int y = 0; y < surface.h; y += 16) {
    for (int x = 0; x < surface.w; x += 16) ++colours[pixel(surface, x, y)];
  }
  return colours;
}

class ScreensWalkTest : public ::testing::Test {
 protected:
  static std::string shotPath(const char* shot) {
    return std::string(OREVAULT_WALK_SHOTS_DIR) + shot + ".png";
  }

  static void addSteps(std::ostringstream& script, std::span<const WalkStep> steps,
                       std::vector<const char*>& shots) {
    for (const WalkStep& step : steps) {
      script << "at " << step.at << ' ';
      if (step.shot) {
        script << "screenshot " << step.shot << ".png\n";
        shots.push_back(step.shot);
      } else {
        script << step.command << '\n';
      }
    }
  }

  // Writes the walk's script and returns the screenshots it takes, in order.
  std::vector<const char*> writeScript() const {
    std::vector<const char*> shots;
    std::ostringstream script;
    addSteps(script, kWalk, shots);
    for (int tap = 0; tap < kTeachingTaps; ++tap) {
      script << "at " << kTeachingTapsFrom + kTeachingTapPitch * static_cast<float>(tap)
             << " tap 568 320\n";
    }
    addSteps(script, kWalkOut, shots);
    std::ofstream(path("walk.txt")) << script.str();
    return shots;
  }

  std::string path(const std::string& name) const { return folder_.path() + name; }

  ovtest::ScratchFolder folder_;
};

TEST_F(ScreensWalkTest, EveryScreenIsReachedDrawnAndLeftWithTheMouseAndTheBackKey) {
  std::filesystem::create_directories(OREVAULT_WALK_SHOTS_DIR);
  const std::vector<const char*> shots = writeScript();
  for (const char* shot : shots) std::filesystem::remove(shotPath(shot));

  const int exitCode =
      spinetest::runProgram({"--headless", "--data-dir", path("data"), "--script", path("walk.txt"),
                             "--screenshot-dir", OREVAULT_WALK_SHOTS_DIR},
                            path("log.txt"));
  const std::string log = spinetest::readText(path("log.txt"));
  ASSERT_EQ(exitCode, 0) << log;
  EXPECT_EQ(log.find("missing"), std::string::npos) << log;

  SurfacePtr previous(nullptr, &SDL_FreeSurface);
  for (const char* shot : shots) {
    SurfacePtr picture = loadPixels(shotPath(shot));
    ASSERT_TRUE(picture) << shot;
    ASSERT_EQ(picture->w, 1136) << shot;
    ASSERT_EQ(picture->h, 640) << shot;
    // A drawn screen has many colours, and no one colour covers nearly all of it.
    const std::map<Uint32, int> colours = gridColours(*picture);
    int commonest = 0, points = 0;
    for (const auto& [colour, count] : colours) {
      commonest = std::max(commonest, count);
      points += count;
    }
    EXPECT_GE(colours.size(), 40u) << shot << " draws next to nothing";
    EXPECT_LT(commonest, points * 6 / 10) << shot << " is mostly one colour";
    // Each step changed what the player sees.
    if (previous) {
      EXPECT_GT(differingShare(*previous, *picture), 0.02) << shot << " looks unchanged";
    }
    previous = std::move(picture);
  }
  for (const SameScreen& same : kSameScreens) {
    SurfacePtr first = loadPixels(shotPath(same.first));
    SurfacePtr again = loadPixels(shotPath(same.again));
    ASSERT_TRUE(first && again) << same.again;
    EXPECT_LT(differingShare(*first, *again), 0.1) << same.again << " is not " << same.first;
  }
}

}  // namespace
