// Contact sheets of every layout, to look at for crowding and for levels that look alike: each
// level drawn for real once its start panel has gone, in a grid of small pictures per map,
// written into the build folder as level-sheets/map_<M>.png (levels in reading order), beside
// each level's full-size picture, slot_<L>.png.
// Made on request only, since drawing 92 levels takes a while.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/LevelTargets.h"
#include "game/GameMainLayer.h"
#include "game/bars/OffscreenLevelFixture.h"
#include "game/levels/LevelTable.h"

namespace {

constexpr int kColumns = 4;
constexpr int kTileWidth = 426, kTileHeight = 240;
constexpr int kBorder = 4;
// The start panel slides away within this time; the bound keeps a stuck level from hanging.
constexpr int kMaxStartFrames = 60 * 6;

class LevelSheetsTest : public barstest::OffscreenLevelFixture {
 protected:
  GameScene* enterGame(int map, int level) {
    GameData* data = GameData::getInstance();
    data->chooseMode(0);
    data->chooseMap(map);
    data->chooseLevel(level);
    data->endTeaching();
    GameScene* scene = GameScene::getInstance();
    ov::Director::getInstance()->runWithScene(scene);
    for (int step = 0; step < kMaxStartFrames && !scene->checkIsGameStart(); ++step) steps(1);
    return scene;
  }
};

// Drawing 92 levels takes a while, so the sheets are made on request:
//   test_game --gtest_also_run_disabled_tests --gtest_filter='*LevelSheets*'
TEST_F(LevelSheetsTest, DISABLED_EveryLayoutIsLaidOutWholeAndDrawnIntoItsMapsSheet) {
  const std::filesystem::path folder =
      std::filesystem::path(OREVAULT_TEST_BINARY_DIR).parent_path() / "level-sheets";
  std::filesystem::create_directories(folder);
  const int rows = (kLevelsPerMap + kColumns - 1) / kColumns;
  for (int map = 0; map < kMapCount; ++map) {
    barstest::SurfacePtr sheet(
        SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kTileWidth + kBorder) + kBorder,
                                       rows * (kTileHeight + kBorder) + kBorder, 32,
                                       SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 40));
    for (int level = 0; level < kLevelsPerMap; ++level) {
      const int slot = map * kLevelsPerMap + level;
      GameScene* scene = enterGame(map, level);
      ASSERT_TRUE(scene->checkIsGameStart()) << "slot " << slot;
      const GameMainLayer* field = scene->getMainLayer();
      EXPECT_EQ(field->getAnimals().size() + field->getValuables().size(),
                static_cast<std::size_t>(LevelTable::builtIn().levelItemCount[
                    static_cast<std::size_t>(slot)]))
          << "slot " << slot;
      const barstest::SurfacePtr picture =
          frame("../level-sheets/slot_" + std::to_string(slot) + ".png");
      ASSERT_NE(picture, nullptr) << "slot " << slot;
      SDL_Rect tile{kBorder + (level % kColumns) * (kTileWidth + kBorder),
                    kBorder + (level / kColumns) * (kTileHeight + kBorder), kTileWidth,
                    kTileHeight};
      EXPECT_EQ(SDL_BlitScaled(picture.get(), nullptr, sheet.get(), &tile), 0) << SDL_GetError();
      GameScene::releaseInstance();
      runEmptyScene();
    }
    const std::string path = (folder / ("map_" + std::to_string(map) + ".png")).string();
    EXPECT_EQ(IMG_SavePNG(sheet.get(), path.c_str()), 0) << path;
  }
}

}  // namespace
