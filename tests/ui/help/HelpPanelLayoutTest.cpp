// The help and team boards in every language: each line stands inside the board, and the reset
// button keeps a clear gap to every line of the help.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/PictureCover.h"
#include "support/ScreenFixture.h"
#include "support/TextLanguage.h"
#include "ui/help/HelpLayer.h"
#include "ui/help/InfoPanelFrame.h"
#include "ui/help/TeamInfoLayer.h"

namespace {

// What a line keeps from the reset button, and the board's wooden rim, in points.
constexpr float kGap = 6.0f;
constexpr float kBoardRim = 24.0f;

// Each test runs once per shipped language code. The set-up picks the language and loads the
// sheets, openAndReadLines opens a panel and checks its lines against the board, and the tests
// then add what is particular to their panel.
class HelpPanelLayoutTest : public screentest::ScreenFixture,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Must come before a panel is created: this drops the text manager, so the panel's texts and
    // localized pictures are then read in the language under test.
    ovtest::useTextLanguage(GetParam());
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
    ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("menu_scene.plist");
    runEmptyScene();
  }
  void TearDown() override {
    // The language choice is a global override, so it is undone here or it would carry over into
    // whatever test runs next.
    ovtest::useDeviceLanguage();
    ScreenFixture::TearDown();
  }

  // The panel, grown to its full size, and the window boxes of its lines.
  template <class Panel>
  std::vector<ov::Rect> openAndReadLines(Panel*& panel) {
    // The panel is handed back through the reference because callers search it for the reset
    // button; the pointer's type also selects which panel class is built.
    panel = Panel::create();
    InfoPanelFrame::open(panel);
    // Long enough for the growth to finish. Window boxes measured on a panel still scaled down
    // would come out too small and make the checks below meaningless.
    steps(40);
    std::vector<ov::Rect> lines;
    const std::vector<ov::Sprite*> boards = ovtest::spritesShowing(panel, "info_panel.png");
    EXPECT_EQ(boards.size(), 1u);
    // EXPECT_EQ lets the function run on, so this return keeps front() from being called on an
    // empty vector. The caller's own line count then fails as well.
    if (boards.empty()) return lines;
    const ov::Rect board = ovtest::drawnWindowBox(*boards.front());
    for (ov::Node* child : boards.front()->getChildren()) {
      const auto* label = dynamic_cast<const ov::LabelBMFont*>(child);
      if (label == nullptr) continue;
      const ov::Rect line = ovtest::windowBox(*label);
      // The left, right and top rims are checked. With a board from x 200 to 900, a line has to
      // lie between 224 and 876.
      EXPECT_GE(line.minX(), board.minX() + kBoardRim) << label->getString();
      EXPECT_LE(line.maxX(), board.maxX() - kBoardRim) << label->getString();
      EXPECT_LE(line.maxY(), board.maxY() - kBoardRim) << label->getString();
      lines.push_back(line);
    }
    return lines;
  }
};

TEST_P(HelpPanelLayoutTest, TheResetButtonKeepsAGapToEveryLine) {
  HelpLayer* help = nullptr;
  const std::vector<ov::Rect> lines = openAndReadLines(help);
  // Stops the test when lines are missing; with an empty list the loop below would pass without
  // checking anything.
  ASSERT_EQ(lines.size(), 6u);
  const std::string face = WQTextManager::getInstance()->getLocalImg("btn_reset_help_nor.png");
  const std::vector<ov::Sprite*> buttons = ovtest::spritesShowing(help, face);
  ASSERT_EQ(buttons.size(), 1u);
  const ov::Rect button = ovtest::drawnWindowBox(*buttons.front());
  // The button's box grown by the gap on all four sides, hence twice the gap in each dimension: a
  // 100 by 40 button at (500, 50) becomes 112 by 52 at (494, 44).
  const ov::Rect around(button.minX() - kGap, button.minY() - kGap, button.size.width + 2 * kGap,
                        button.size.height + 2 * kGap);
  for (const ov::Rect& line : lines) {
    EXPECT_FALSE(around.intersectsRect(line))
        << "a line at " << line.midY() << " crowds the reset button at " << button.midY();
  }
}

TEST_P(HelpPanelLayoutTest, TheResetButtonSaysWhatItDoesInThePanelsLanguageWithinItsFace) {
  HelpLayer* help = nullptr;
  openAndReadLines(help);
  const std::string face = WQTextManager::getInstance()->getLocalImg("btn_reset_help_nor.png");
  const std::vector<ov::Sprite*> buttons = ovtest::spritesShowing(help, face);
  ASSERT_EQ(buttons.size(), 1u);
  const ov::LabelBMFont* caption = nullptr;
  // The caption is looked for beside the face sprite, among the children of their common parent,
  // not inside the sprite.
  for (const ov::Node* child : buttons.front()->getParent()->getChildren()) {
    if (const auto* label = dynamic_cast<const ov::LabelBMFont*>(child)) caption = label;
  }
  ASSERT_NE(caption, nullptr);
  // Compares two truths, so it fails both ways: English must read exactly "RESET TIPS", and
  // another language must not, which catches a text left untranslated.
  EXPECT_EQ(caption->getString() == "RESET TIPS", std::string(GetParam()) == "en")
      << caption->getString();
  const ov::Rect button = ovtest::drawnWindowBox(*buttons.front());
  const ov::Rect text = ovtest::windowBox(*caption);
  // Two opposite corners are enough, since both boxes are upright rectangles.
  EXPECT_TRUE(button.containsPoint({text.minX(), text.minY()}) &&
              button.containsPoint({text.maxX(), text.maxY()}))
      << caption->getString() << " overflows its button";
}

TEST_P(HelpPanelLayoutTest, TheTeamLinesStandInsideTheBoard) {
  TeamInfoLayer* team = nullptr;
  EXPECT_EQ(openAndReadLines(team).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPanelLayoutTest,
                         ::testing::ValuesIn(ovtest::shippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The language code becomes the test's name suffix, so codes must be
                           // unique and made of characters GoogleTest accepts in names; a hyphen
                           // would be refused.
                           return std::string(info.param);
                         });

}  // namespace
