// The panels' words in each of the six languages: every character has a glyph in its font, and
// every caption fits the button or board it is written on (the teaching text fits the window).
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Utf8.h"
#include "support/GameDataBuilders.h"
#include "support/TextLanguage.h"
#include "ui/panels/GameHelpLayer.h"
#include "ui/panels/GameoverLayer.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/panels/PauseLayer.h"
#include "ui/panels/Unlock.h"

namespace {

// Walks the node tree of each panel and measures its bitmap font labels: the characters must all
// have been placed as glyphs, and the width must not exceed that of the node the label hangs on.
// The pause, level end and unlock panels go through the recursive walk, while the teaching label
// is measured directly against its panel. A test body runs once per shipped language, and SetUp
// picks that language before the body creates a panel.
class PanelTextFitTest : public paneltest::LevelPanelFixture,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    LevelPanelFixture::SetUp();
    // Has to come after the base SetUp, which selects English and would otherwise override the
    // parameter.
    ovtest::useTextLanguage(GetParam());
  }

  // Checks every label of the panel against the picture it stands on.
  static void expectTextsFit(const ov::Node* node, const std::string& where) {
    // A label is measured against its direct parent, so a caption on a button is held to the
    // button and not to the whole panel. The node passed in first is not measured itself.
    for (const ov::Node* child : node->getChildren()) {
      if (const auto* label = dynamic_cast<const ov::LabelBMFont*>(child)) {
        expectFits(*label, *node, where);
      }
      expectTextsFit(child, where);
    }
  }

  static void expectFits(const ov::LabelBMFont& label, const ov::Node& base,
                         const std::string& where) {
    const std::u32string text = ov::decodeUtf8(label.getString());
    std::size_t printable = 0;
    // Spaces and line breaks need no visible glyph and are left out. The comparison adds 0 or 1,
    // so "a b\nc" counts 3.
    for (char32_t c : text) printable += c != U'\n' && c != U' ';
    std::size_t drawn = 0;
    for (const auto& glyph : label.getPlacedGlyphs()) drawn += glyph.character != U' ';
    // Without this an empty caption would pass the other two checks with 0 glyphs and no width.
    EXPECT_FALSE(text.empty()) << where;
    EXPECT_EQ(drawn, printable) << where << ": \"" << label.getString() << "\" lacks glyphs";
    // The label's own scale is applied because captions may be shrunk to fit; the parent's size
    // stays unscaled, as both widths are then in the parent's coordinates. Height is not checked.
    EXPECT_LE(label.getContentSize().width * label.getScaleX(), base.getContentSize().width)
        << where << ": \"" << label.getString() << "\" is wider than what it is written on";
  }
};

TEST_P(PanelTextFitTest, PauseCaptionsFitTheirButtons) {
  expectTextsFit(PauseLayer::create(), "pause panel");
}

TEST_P(PanelTextFitTest, LossHintFitsTheBoard) {
  data()->resetLevelData();
  GameoverLayer* panel = GameoverLayer::create();
  panel->showPanel();
  expectTextsFit(panel, "level end panel");
}

TEST_P(PanelTextFitTest, UnlockTextsFitTheBoardForEveryMap) {
  for (int map = 1; map <= 3; ++map) {
    // Each round starts again with only map 0 open, then opens the maps up to the one under test:
    // for map 2 the progress becomes 0, 0, 0, -1.
    ovtest::setMapProgress({0, -1, -1, -1});
    for (int open = 1; open <= map; ++open) ovtest::setMapProgress(open, 0);
    expectTextsFit(Unlock::create(), "unlock panel, map " + std::to_string(map));
  }
}

TEST_P(PanelTextFitTest, EveryTeachingStepFitsTheWindow) {
  GameHelpLayer* panel = GameHelpLayer::create();
  // One panel goes through all the steps, so the label has to be measured right after each change
  // of step.
  for (int step = 0; step < max_step; ++step) {
    panel->setTeachInfoByStep(step);
    expectFits(*panel->getTeachLabel(), *panel, "teaching step " + std::to_string(step));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PanelTextFitTest,
                         ::testing::ValuesIn(ovtest::shippedLanguageCodes()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The code becomes part of the test's name, where gtest accepts only
                           // letters, digits and underscores.
                           return std::string(info.param);
                         });

}  // namespace
