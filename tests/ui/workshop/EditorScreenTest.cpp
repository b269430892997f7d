// The editor as a player uses it: an item dragged in from the palette lands where the finger is
// lifted, a tap on a cell arms it for taps on the field, a dragged item moves, the keys edit the
// chosen item, a broken rule is marked with its reason and keeps the level from being played,
// and a good level is saved and played in the game scene, which leads back to the editor.
#include <gtest/gtest.h>

#include "app/WorkshopEditorScene.h"
#include "game/workshop/LevelInPlay.h"
#include "game/workshop/OwnLevelShelf.h"
#include "lib/text/WQTextManager.h"
#include "support/ScreenFixture.h"
#include "ui/workshop/EditorLayer.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

class EditorScreenTest : public screentest::ScreenFixture {
 protected:
  EditorLayer* open(int map = 0) {
    WorkshopDesk::getInstance()->openNew(map);
    editor_ = layerOf<EditorLayer>(show<WorkshopEditorScene>());
    EXPECT_NE(editor_, nullptr);
    return editor_;
  }
  const WorkshopLevel& level() const { return WorkshopDesk::getInstance()->editor()->level(); }
  static void dragFinger(ov::Vec2 from, ov::Vec2 to) {
    dispatcher()->touchBegan(1, from);
    for (int step = 1; step <= 5; ++step)
      dispatcher()->touchMoved(1, from + (to - from) * (step / 5.0f));
    dispatcher()->touchEnded(1, to);
  }
  // The centre of palette cell of that code, on the first page.
  ov::Vec2 cellOf(int code) const {
    const std::vector<int>& codes = editor_->paletteCodes();
    const auto at = std::find(codes.begin(), codes.end(), code) - codes.begin();
    return editor_->cellCentre(static_cast<int>(at));
  }
  static ov::Vec2 window(int x, int y) {
    return EditorLayer::toWindow({static_cast<float>(x), static_cast<float>(y)});
  }
  static std::string text(const char* key) {
    return WQTextManager::getInstance()->getStringByName(key);
  }
  // Seven pieces of gold in a row: a level that keeps every rule.
  void placeGoodLevel() {
    for (int i = 0; i < 7; ++i) dragFinger(cellOf(25), window(160 + 112 * i, 208));
  }

  EditorLayer* editor_ = nullptr;
};

TEST_F(EditorScreenTest, ItemsComeFromThePaletteByDragOrByTapAndMoveWithTheFinger) {
  open();
  dragFinger(cellOf(24), window(400, 304));
  ASSERT_EQ(level().items.size(), 1u);
  EXPECT_EQ(level().items[0], (WorkshopItem{24, 400, 304}));

  tap(cellOf(25));
  EXPECT_EQ(editor_->armedCode(), 25);
  tap(window(704, 96));
  tap(window(800, 400));
  ASSERT_EQ(level().items.size(), 3u);
  EXPECT_EQ(level().items[1], (WorkshopItem{25, 704, 96}));

  dragFinger(window(400, 304), window(208, 160));
  EXPECT_EQ(level().items[0], (WorkshopItem{24, 208, 160}));
  ASSERT_TRUE(WorkshopDesk::getInstance()->editor()->canUndo());
  editor_->undo();
  EXPECT_EQ(level().items[0], (WorkshopItem{24, 400, 304}));
}

TEST_F(EditorScreenTest, KeysMoveTurnAndRemoveTheChosenItem) {
  open();
  editor_->placeFromPalette(252);  // Enter on its cell, on the palette's second page
  for (const ov::KeyCode key : {ov::KeyCode::D, ov::KeyCode::D, ov::KeyCode::W, ov::KeyCode::R})
    editor_->keyPressed(key);
  ASSERT_EQ(level().items.size(), 1u);
  EXPECT_EQ(level().items[0], (WorkshopItem{252, 544, 272, true}));
  editor_->keyPressed(ov::KeyCode::Z);
  EXPECT_FALSE(level().items[0].turned);
  editor_->keyPressed(ov::KeyCode::X);
  EXPECT_TRUE(level().items.empty());
}

TEST_F(EditorScreenTest, ABrokenRuleIsMarkedWithItsReasonAndTheLevelIsNotPlayed) {
  open();
  placeGoodLevel();
  dragFinger(cellOf(24), window(40, 300));  // under the left buttons
  EXPECT_EQ(editor_->messageText(), text("workshop_rule_controls"));
  editor_->play();
  EXPECT_EQ(editor_->messageText(), text("workshop_fix_first"));
  EXPECT_TRUE(screens_.empty());
  EXPECT_EQ(LevelInPlay::current(), nullptr);
}

TEST_F(EditorScreenTest, AGoodLevelIsSavedAndPlayedAndItsEndLeadsBackHere) {
  open();
  placeGoodLevel();
  editor_->play();
  ASSERT_EQ(screens_, std::vector<Screen>{Screen::Game});
  ASSERT_NE(LevelInPlay::current(), nullptr);
  EXPECT_EQ(*LevelInPlay::current(), level());
  EXPECT_EQ(LevelInPlay::backScreen(), Screen::WorkshopEditor);
  EXPECT_EQ(OwnLevelShelf::load(), std::vector<WorkshopLevel>{level()});
}

TEST_F(EditorScreenTest, BackSavesTheLevelAndLeadsToTheList) {
  open(0);
  dragFinger(cellOf(24), window(400, 304));
  const WorkshopLevel made = level();
  releaseBackKey();
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::Workshop});
  EXPECT_EQ(OwnLevelShelf::load(), std::vector<WorkshopLevel>{made});
  EXPECT_EQ(WorkshopDesk::getInstance()->editor(), nullptr);
}

}  // namespace
