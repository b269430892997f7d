// One list of steps per direction, so that what is loaded and what is released read side by side.
#include "game/field/GameSceneSheets.h"

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "data/GameMode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/hook/HookPictures.h"

namespace {

std::string numbered(const char* format, int index) {
  char name[64];
  std::snprintf(name, sizeof name, format, index);
  return name;
}

std::string modeSheet(int gameMode, const char* extension) {
  return std::string(gameMode == kContestMode ? "game_scene_pk" : "game_scene_not_pk") + extension;
}

GameSceneSheets::Step frames(std::string file) {
  return {true, std::move(file)};
}

GameSceneSheets::Step image(std::string file) {
  return {false, std::move(file)};
}

// How many loads of each file are out: the game scene and the workshop's editor draw from the
// same sheets and overlap while one screen replaces the other, so a file goes only with its
// last user.
std::map<std::string, int>& loans() {
  static std::map<std::string, int> counts;
  return counts;
}

std::string stem(const std::string& file) {
  return file.substr(0, file.rfind('.'));
}

void applyStep(const GameSceneSheets::Step& step, bool adding) {
  ov::SpriteFrameCache* frameCache = ov::SpriteFrameCache::getInstance();
  ov::TextureCache* textureCache = ov::TextureCache::getInstance();
  if (step.frames && adding) frameCache->addSpriteFramesWithFile(step.file);
  if (step.frames && !adding) frameCache->removeSpriteFramesFromFile(step.file);
  if (!step.frames && adding) textureCache->addImage(step.file);
  if (!step.frames && !adding) textureCache->removeTextureForKey(step.file);
}

}  // namespace

std::vector<GameSceneSheets::Step> GameSceneSheets::loadSteps(const Choice& choice) {
  return {frames("comm_goods.plist"),
          frames("hero.plist"),
          frames("game_scene_comm.plist"),
          frames(modeSheet(choice.gameMode, ".plist")),
          frames(numbered("map_goods_%d.plist", choice.map)),
          image(numbered("map_bg_%d.png", choice.map)),
          frames(numbered("car_%d.plist", choice.vehicle)),
          image(ropePicture(choice.vehicle))};
}

std::vector<GameSceneSheets::Step> GameSceneSheets::releaseSteps(const Choice& choice) {
  return {frames("comm_goods.plist"),
          frames("hero.plist"),
          frames("game_scene_comm.plist"),
          image("comm_goods.png"),
          image("hero.png"),
          image("game_scene_comm.png"),
          frames(modeSheet(choice.gameMode, ".plist")),
          image(modeSheet(choice.gameMode, ".png")),
          frames(numbered("map_goods_%d.plist", choice.map)),
          image(numbered("map_goods_%d.png", choice.map)),
          image(numbered("map_bg_%d.png", choice.map)),
          frames(numbered("car_%d.plist", choice.vehicle)),
          image(numbered("car_%d.png", choice.vehicle)),
          image(ropePicture(choice.vehicle))};
}

void GameSceneSheets::load(const Choice& choice) {
  for (const Step& step : loadSteps(choice)) {
    ++loans()[step.file];
    applyStep(step, true);
  }
}

void GameSceneSheets::release(const Choice& choice) {
  std::set<std::string> lastOut;
  for (const Step& step : loadSteps(choice)) {
    int& count = loans()[step.file];
    if (count > 0) --count;
    if (count == 0) lastOut.insert(stem(step.file));
  }
  // A sheet's picture goes with its frames file, a loose picture with itself.
  for (const Step& step : releaseSteps(choice))
    if (lastOut.contains(stem(step.file))) applyStep(step, false);
}

void GameSceneSheets::forgetLoans() {
  loans().clear();
}
