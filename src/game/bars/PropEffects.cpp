// Strength and luck tell the players at once, since their hooks read the rates on notification.
// The jewel prop notifies nobody: payments read valueRate as they happen. The clock's extra
// seconds are taken up by the top bar on the notification.
#include "game/bars/PropEffects.h"

#include <array>

#include "data/GameData.h"
#include "game/GameScene.h"

namespace {

constexpr unsigned kClockExtraSeconds = 5;

struct PropEffect {
  void (*apply)(GameData& data);
  void (*undo)(GameData& data);
};

void nothing(GameData&) {}

constexpr std::array<PropEffect, kPropCount> propEffects = {{
    {[](GameData& data) {
       data.powerRate += 1.0f;
       data.dataChanged();
     },
     [](GameData& data) {
       data.powerRate -= 1.0f;
       data.dataChanged();
     }},
    {[](GameData& data) {
       data.extraTime = kClockExtraSeconds;
       data.dataChanged();
     },
     nothing},
    {[](GameData& data) {
       data.luckyBag = true;
       data.dataChanged();
     },
     [](GameData& data) { data.luckyBag = false; }},
    {[](GameData& data) { data.valueRate += 1.0f; },
     [](GameData& data) { data.valueRate -= 1.0f; }},
    {[](GameData&) {
       if (GameScene* level = GameScene::peekInstance()) level->propBombHandler();
     },
     nothing},
}};

bool validProp(int propIndex) {
  return propIndex >= 0 && propIndex < kPropCount;
}

}  // namespace

void applyPropEffect(int propIndex) {
  if (validProp(propIndex)) propEffects[propIndex].apply(*GameData::getInstance());
}

void undoPropEffect(int propIndex) {
  if (validProp(propIndex)) propEffects[propIndex].undo(*GameData::getInstance());
}
