// The options panel walked as a player would, in the built program: with the mouse through all
// six languages, each switched live and photographed over the menu built again in it; with the
// keyboard alone to a quieter music and a claw on another key; and started again, when the game
// comes back in the last language with those settings.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lib/text/GameLanguages.h"
#include "support/FileText.h"
#include "support/PixelFile.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

using ovtest::differingShare;
using ovtest::loadPixels;
using ovtest::SurfacePtr;

// A part of the screen in pixels from the upper left that holds text and nothing that twinkles
// (the highlight's glow only pulses a little).
struct Region {
  int left, top, right, bottom;
};
// The row labels of the panel's general page, and the caption of the menu's play button.
constexpr Region kPanelLabels{190, 140, 460, 380};
constexpr Region kPlayCaption{770, 285, 910, 330};

// The share of the region's pixels that differ between two pictures.
double regionShare(const SDL_Surface& a, const SDL_Surface& b, const Region& region) {
  int differing = 0, points = 0;
  for (int y = region.top; y < region.bottom; ++y) {
    const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
    const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
    for (int x = region.left; x < region.right; ++x, ++points) differing += rowA[x] != rowB[x];
  }
  return points ? static_cast<double>(differing) / points : 0.0;
}

// Design points from the lower left: the menu's gear, and on the panel's board (860 x 600 at
// the window's centre) the language's next arrow.
constexpr const char* kTapGear = "tap 1073 576";
constexpr const char* kTapNextLanguage = "tap 860 473";

// The game's languages from English on, in the order the next arrow steps through them.
std::vector<std::string> languagesFromEnglish() {
  std::vector<std::string> codes;
  for (const GameLanguage& language : kGameLanguages) codes.emplace_back(language.code);
  const auto english = std::find(codes.begin(), codes.end(), "en");
  std::rotate(codes.begin(), english, codes.end());
  return codes;
}

class OptionsWalkTest : public ::testing::Test {
 protected:
  static std::string shotPath(const std::string& shot) {
    return std::string(OREVAULT_WALK_SHOTS_DIR) + shot + ".png";
  }
  std::string path(const std::string& name) const { return folder_.path() + name; }

  // Runs the program on the scratch data folder with the script; the log when it failed.
  std::string play(const std::string& script) const {
    std::ofstream(path("script.txt")) << script;
    const int exitCode =
        spinetest::runProgram({"--headless", "--data-dir", path("data"), "--script",
                               path("script.txt"), "--screenshot-dir", OREVAULT_WALK_SHOTS_DIR},
                              path("log.txt"));
    const std::string log = spinetest::readText(path("log.txt"));
    return exitCode == 0 && log.find("missing") == std::string::npos ? std::string() : log;
  }

  static SurfacePtr shot(const std::string& name) {
    SurfacePtr picture = loadPixels(shotPath(name));
    EXPECT_TRUE(picture) << name;
    return picture;
  }

  ovtest::ScratchFolder folder_;
};

TEST_F(OptionsWalkTest, EachLanguageShowsAtOnceAndTheChoicesHoldAfterARestart) {
  std::filesystem::create_directories(OREVAULT_WALK_SHOTS_DIR);
  const std::vector<std::string> languages = languagesFromEnglish();
  const std::string last = languages.back();
  std::string script = "at 3.5 screenshot options_menu_en.png\nat 3.7 " + std::string(kTapGear) +
                       "\nat 4.5 screenshot options_en.png\n";
  float at = 4.7f;
  for (std::size_t i = 1; i < languages.size(); ++i, at += 1.6f) {
    script += "at " + std::to_string(at) + " " + kTapNextLanguage + "\n";
    // The menu beneath has swung in again by then.
    script += "at " + std::to_string(at + 1.4f) + " screenshot options_" + languages[i] + ".png\n";
  }
  // The keyboard alone, from the general page's highlight on the language: music one step
  // down, then on the keys page the one-player claw moved to X.
  for (const char* line :
       {"key down", "key left", "key enter", "key up", "key up", "key up", "key right", "key enter",
        "key down", "key enter", "press keyboard x", "release keyboard x"}) {
    script += "at " + std::to_string(at) + " " + line + "\n";
    at += 0.2f;
  }
  script += "at " + std::to_string(at) + " screenshot options_keys.png\n";
  script += "at " + std::to_string(at + 0.2f) + " key back\n";
  script += "at " + std::to_string(at + 1.2f) + " screenshot options_menu_" + last + ".png\n";
  script += "at " + std::to_string(at + 1.4f) + " quit\n";
  ASSERT_EQ(play(script), "");

  for (std::size_t i = 1; i < languages.size(); ++i) {
    const std::string before = std::string("options_") + languages[i - 1];
    const std::string after = std::string("options_") + languages[i];
    SurfacePtr a = shot(before), b = shot(after);
    ASSERT_TRUE(a && b);
    EXPECT_GT(regionShare(*a, *b, kPanelLabels), 0.05) << after << " reads as " << before;
  }
  const std::string options = spinetest::readText(path("data/options.txt"));
  EXPECT_NE(options.find("language " + last + "\n"), std::string::npos) << options;
  EXPECT_NE(options.find("music-volume 90\n"), std::string::npos) << options;
  EXPECT_NE(options.find("keys-claw x\n"), std::string::npos) << options;

  ASSERT_EQ(play("at 3.5 screenshot options_restart.png\nat 3.7 quit\n"), "");
  SurfacePtr english = shot("options_menu_en"), lastChosen = shot("options_menu_" + last),
             restarted = shot("options_restart");
  ASSERT_TRUE(english && lastChosen && restarted);
  EXPECT_LT(regionShare(*lastChosen, *restarted, kPlayCaption), 0.03)
      << "the restart is not in the language chosen last";
  EXPECT_GT(regionShare(*english, *restarted, kPlayCaption), 0.15) << "the switch left English";
  EXPECT_LT(differingShare(*lastChosen, *restarted), 0.1) << "the restart is another screen";
  EXPECT_EQ(spinetest::readText(path("data/options.txt")), options) << "a restart rewrote them";
}

}  // namespace
