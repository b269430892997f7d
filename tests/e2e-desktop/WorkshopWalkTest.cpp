// The workshop walked as a player walks it, by script: into the workshop from map selection, a
// new level made with the mouse alone from the palette, played from the editor; then its code
// handed to a fresh start of the game (as a friend's link would) opens that same level at once.
#include <gtest/gtest.h>

#include <sstream>

#include "e2e-desktop/DesktopRun.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/OwnLevelShelf.h"

namespace {

using desktoptest::DesktopRun;

class WorkshopWalkTest : public ::testing::Test, public DesktopRun {
 protected:
  // The codes of the levels file in the data folder, one a line.
  std::vector<std::string> shelfCodes() const {
    std::istringstream lines(read(path("data/") + OwnLevelShelf::kFileName));
    std::vector<std::string> codes;
    for (std::string line; std::getline(lines, line);)
      if (!line.empty()) codes.push_back(line);
    return codes;
  }
};

// Design points: the mode screen's single player, the workshop entry at map selection's upper
// right, the list's "New level", the first palette cells and the editor's Play.
constexpr const char* kMakeAndPlay =
    "at 3.0 tap 820 333\n"
    "at 4.0 tap 224 291\n"
    "at 5.0 tap 986 577\n"
    "at 6.0 tap 341 80\n"
    "at 7.0 drag 120 546 200 120 0.3\n"
    "at 7.5 drag 184 546 330 120 0.3\n"
    "at 8.0 drag 248 546 460 120 0.3\n"
    "at 8.5 drag 312 546 590 120 0.3\n"
    "at 9.0 drag 376 546 720 120 0.3\n"
    "at 9.5 drag 440 546 850 120 0.3\n"
    "at 10.0 drag 504 546 330 280 0.3\n"
    "at 10.5 drag 568 546 720 280 0.3\n"
    "at 11.5 screenshot editor.png\n"
    "at 12.0 tap 1058 612\n"
    "at 13.2 screenshot played.png\n"
    "at 13.5 quit\n";

TEST_F(WorkshopWalkTest, ALevelMadeWithTheMouseIsPlayedAndItsCodeOpensItAgain) {
  write("make.txt", kMakeAndPlay);
  ASSERT_EQ(run({"--headless", "--data-dir", path("data"), "--script", path("make.txt"),
                 "--screenshot-dir", path("")}),
            0)
      << stderrText();
  const std::vector<std::string> made = shelfCodes();
  ASSERT_EQ(made.size(), 1u) << "the level was not saved";
  WorkshopLevel level;
  ASSERT_TRUE(LevelCode::decode(made.front(), level).ok()) << made.front();
  EXPECT_EQ(level.items.size(), 8u);

  // A fresh start with the code: the level plays at once, as it did from the editor.
  // The start-up screen lasts 1.5 s: the same moment of the level as the shot from the editor.
  write("link.txt", "at 2.7 screenshot linked.png\nat 3.0 quit\n");
  ASSERT_EQ(run({"--headless", "--data-dir", path("data"), "--level", made.front(), "--script",
                 path("link.txt"), "--screenshot-dir", path("")}),
            0)
      << stderrText();
  EXPECT_EQ(shelfCodes(), (std::vector<std::string>{made.front(), made.front()}));
  const auto played = load(path("played.png"));
  const auto linked = load(path("linked.png"));
  ASSERT_NE(played, nullptr);
  ASSERT_NE(linked, nullptr);
  // The field below the start panel: the same items in the same places (their glints aside).
  const SDL_Rect field{100, 380, 936, 250};
  EXPECT_LT(differingPixels(played.get(), linked.get(), field), field.w * field.h / 20);

  // A code that is no level is refused with a line, and the game starts as always.
  write("bad.txt", "at 3.0 quit\n");
  EXPECT_EQ(run({"--headless", "--data-dir", path("data"), "--level", "nonsense!", "--script",
                 path("bad.txt")}),
            0);
  EXPECT_NE(stderrText().find("the level of the link is not opened"), std::string::npos)
      << stderrText();
}

}  // namespace
