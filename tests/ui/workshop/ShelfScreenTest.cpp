// The list of the player's own levels: a pasted code opens in the editor, a bad one is refused
// with its reason and nothing changes, a level plays from the list and pays nothing, and a
// damaged line of the levels file costs only that level.
#include <gtest/gtest.h>

#include <fstream>

#include "app/WorkshopScene.h"
#include "engine/storage/FileUtils.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/LevelInPlay.h"
#include "game/workshop/OwnLevelShelf.h"
#include "lib/text/WQTextManager.h"
#include "support/ScreenFixture.h"
#include "ui/workshop/ShelfLayer.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

// Seven items of code 25 stand in one row, 112 apart, from x = 160 to x = 160 + 112 * 6 = 832.
// Levels built with different y values compare unequal, so the tests tell by y which level was
// kept.
WorkshopLevel sevenGold(int y) {
  WorkshopLevel level;
  level.target = 1000;
  for (int i = 0; i < 7; ++i) level.items.push_back({25, 160 + 112 * i, y});
  return level;
}

class ShelfScreenTest : public screentest::ScreenFixture {
 protected:
  ShelfLayer* open() { return layerOf<ShelfLayer>(show<WorkshopScene>()); }
  static std::string text(const char* key) {
    return WQTextManager::getInstance()->getStringByName(key);
  }
};

TEST_F(ShelfScreenTest, APastedCodeOpensInTheEditorAndABadOneIsRefusedWithItsReason) {
  // One level is stored beforehand, so the refusals below can be seen to leave it as it was.
  ASSERT_TRUE(OwnLevelShelf::save({sevenGold(100)}));
  ShelfLayer* shelf = open();
  const std::string good = LevelCode::encode(sevenGold(300));
  const struct {
    std::string code;
    const char* reason;
  } refused[] = {
      {"", "workshop_code_empty"},
      {good.substr(0, good.size() - 2), "workshop_code_damaged"},
      {"hello world", "workshop_code_letters"},
  };
  // The same shelf layer takes the refused codes in turn, so each message has to replace the one
  // before it.
  for (const auto& bad : refused) {
    shelf->paste(bad.code.empty() ? std::string(" ") : bad.code);
    EXPECT_EQ(shelf->messageText(), text(bad.reason)) << bad.code;
  }
  EXPECT_TRUE(screens_.empty());
  EXPECT_EQ(OwnLevelShelf::load(), std::vector<WorkshopLevel>{sevenGold(100)});

  // An accepted code is written to the levels file at once, behind the levels already there, and
  // does not wait for the editor to be left.
  shelf->paste(good);
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::WorkshopEditor});
  ASSERT_NE(WorkshopDesk::getInstance()->editor(), nullptr);
  EXPECT_EQ(WorkshopDesk::getInstance()->editor()->level(), sevenGold(300));
  EXPECT_EQ(OwnLevelShelf::load(), (std::vector<WorkshopLevel>{sevenGold(100), sevenGold(300)}));
}

TEST_F(ShelfScreenTest, ALevelPlaysFromTheListAndItsEndLeadsBackToTheList) {
  ASSERT_TRUE(OwnLevelShelf::save({sevenGold(100)}));
  // The argument is the level's place in the stored list, counted from 0.
  open()->play(0);
  ASSERT_EQ(screens_, std::vector<Screen>{Screen::Game});
  ASSERT_NE(LevelInPlay::current(), nullptr);
  EXPECT_EQ(*LevelInPlay::current(), sevenGold(100));
  EXPECT_EQ(LevelInPlay::backScreen(), Screen::Workshop);
}

TEST_F(ShelfScreenTest, ADamagedLineOfTheFileCostsOnlyItsLevel) {
  const std::string path =
      ov::FileUtils::getInstance()->getWritablePath() + OwnLevelShelf::kFileName;
  // The file is written directly, past the shelf's own saving. Its second line is no code at all
  // and its third has lost its first three characters.
  std::ofstream(path) << LevelCode::encode(sevenGold(100)) << "\nnot a level\n"
                      << LevelCode::encode(sevenGold(300)).substr(3) << "\n"
                      << LevelCode::encode(sevenGold(400)) << "\n";
  EXPECT_EQ(OwnLevelShelf::load(), (std::vector<WorkshopLevel>{sevenGold(100), sevenGold(400)}));
  ShelfLayer* shelf = open();
  // The index counts the levels that loaded, not the lines of the file: removing 0 takes the level
  // at y = 100 and leaves the one at y = 400.
  shelf->remove(0);
  EXPECT_EQ(OwnLevelShelf::load(), std::vector<WorkshopLevel>{sevenGold(400)});
}

}  // namespace
