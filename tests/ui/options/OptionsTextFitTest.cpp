// The options panel's words in each of the six languages: every character has a glyph, every
// caption fits its button, and every line stays on the board clear of every control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Utf8.h"
#include "lib/options/CurrentOptions.h"
#include "support/TextLanguage.h"
#include "ui/options/OptionsPanel.h"
#include "ui/panels/LevelPanelFixture.h"

namespace {

class OptionsTextFitTest : public paneltest::LevelPanelFixture,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  // The language is set before any panel is made, and the display adds the window's rows, so the
  // general page is measured with them.
  void SetUp() override {
    LevelPanelFixture::SetUp();
    ovtest::useTextLanguage(GetParam());
    OptionsPanel::setDisplay({.isFullscreen = [] { return false; }, .setFullscreen = [](bool) {}});
  }
  static ov::EventDispatcher* dispatcher() {
    return ov::Director::getInstance()->getEventDispatcher();
  }
  void TearDown() override {
    // Clears the display held by the class, which would otherwise give later tests the window's
    // rows.
    OptionsPanel::setDisplay({});
    LevelPanelFixture::TearDown();
  }

  // Compares the characters that should be drawn with the glyphs the label placed, spaces left out
  // on both sides. A character the font lacks leaves the second count short.
  static void expectGlyphs(const ov::LabelBMFont& label, const std::string& where) {
    // Decoded first so that characters are counted and not bytes: "Français" is eight characters
    // in nine bytes.
    const std::u32string text = ov::decodeUtf8(label.getString());
    std::size_t printable = 0;
    for (char32_t c : text) printable += c != U'\n' && c != U' ';
    std::size_t drawn = 0;
    for (const auto& glyph : label.getPlacedGlyphs()) drawn += glyph.character != U' ';
    EXPECT_EQ(drawn, printable) << where << ": \"" << label.getString() << "\" lacks glyphs";
  }

  // Every text of the page on show: on its button within the button, on the board within the
  // board and over no control.
  static void expectPageFits(OptionsPanel* panel, const std::string& where) {
    // Controls and lines are gathered before any comparison, because a line may come before a
    // control it runs into.
    ov::Sprite* board = panel->board();
    std::vector<ov::Rect> controls;
    std::vector<const ov::LabelBMFont*> lines;
    collect(board, controls, lines);
    // The board's rectangle starts at zero, in its own space, while each box is in the space of
    // its node's parent. The comparison therefore holds for containers that lie at the board's
    // origin, unscaled.
    const ov::Rect onBoard{{0.0f, 0.0f}, board->getContentSize()};
    for (const ov::LabelBMFont* line : lines) {
      const std::string what = where + ": \"" + line->getString() + "\"";
      expectGlyphs(*line, what);
      const ov::Rect box = line->getBoundingBox();
      // Two opposite corners are enough, as both rectangles are upright.
      EXPECT_TRUE(onBoard.containsPoint(box.origin) &&
                  onBoard.containsPoint({box.maxX(), box.maxY()}))
          << what << " leaves the board";
      for (const ov::Rect& control : controls) {
        EXPECT_FALSE(control.intersectsRect(box)) << what << " runs into a control";
      }
    }
  }

  // Sorts the tree in three ways. A menu item counts as a control, and the labels directly on it
  // are checked here as captions; a label outside an item becomes a line; other nodes are searched
  // further. Captions stay out of the lines, or each would be reported as running into its own
  // button.
  static void collect(const ov::Node* node, std::vector<ov::Rect>& controls,
                      std::vector<const ov::LabelBMFont*>& lines) {
    for (const ov::Node* child : node->getChildren()) {
      if (const auto* item = dynamic_cast<const ov::MenuItem*>(child)) {
        controls.push_back(item->getBoundingBox());
        for (const ov::Node* face : item->getChildren()) {
          if (const auto* caption = dynamic_cast<const ov::LabelBMFont*>(face)) {
            expectGlyphs(*caption, "caption");
            EXPECT_LE(caption->getContentSize().width, item->getContentSize().width)
                << "\"" << caption->getString() << "\" is wider than its button";
          }
        }
      } else if (const auto* label = dynamic_cast<const ov::LabelBMFont*>(child)) {
        lines.push_back(label);
      } else {
        collect(child, controls, lines);
      }
    }
  }
};

TEST_P(OptionsTextFitTest, BothPagesFitTheBoard) {
  OptionsPanel* panel = OptionsPanel::open({}, false);
  ASSERT_NE(panel, nullptr);
  expectPageFits(panel, "general page");
  panel->showPage(OptionsPanel::Page::Keys, OptionsPanel::Control::KeysTab);
  expectPageFits(panel, "keys page");
  // The longest line the page shows: a key refused for being the one-player claw's.
  ov::MenuItem* pause = panel->control(OptionsPanel::Control::PauseKeys);
  // Fetched after the keys page is shown, as the control belongs to that page.
  ASSERT_NE(pause, nullptr);
  tap(pause->getParent()->convertToWorldSpace(pause->getPosition()));
  steps(1);
  // The tap has started the wait for a key. Space is the claw's by default, so pressing it brings
  // up the refusal.
  dispatcher()->keyPressed(ov::KeyCode::Space);
  dispatcher()->keyReleased(ov::KeyCode::Space);
  steps(1);
  // Without a status the last measurement would pass on a page that lacks the very line it is
  // meant for.
  ASSERT_FALSE(panel->status().empty());
  expectPageFits(panel, "keys page, a key refused");
}

INSTANTIATE_TEST_SUITE_P(Languages, OptionsTextFitTest,
                         ::testing::Values("zh", "en", "fr", "ru", "ko", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The code ends the test's name, so a failure shows its language, as in
                           // ".../BothPagesFitTheBoard/fr".
                           return std::string(info.param);
                         });

}  // namespace
