// Strength and luck tell the players at once, since their hooks read the rates on notification.
// The doubled value notifies nobody: payments read valueRate as they happen. The clock's extra
// seconds are taken up by the top bar on the notification.
#include "game/bars/PropEffects.h"

#include <array>

#include "data/GameData.h"
#include "game/GameScene.h"

namespace {

constexpr unsigned kClockExtraSeconds = 5;

struct PropEffectSteps {
  void (*apply)(GameData& data);
  void (*undo)(GameData& data);
};

void nothing(GameData&) {}

// By PropEffect: ReelFaster, MoreTime, LuckierBags, DoubleValue, BlastTheLoad.
constexpr std::array<PropEffectSteps, kPropEffectCount> propEffects = {{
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

const PropEffectSteps& stepsOf(int propIndex) {
  return propEffects[static_cast<std::size_t>(kProps[static_cast<std::size_t>(propIndex)].effect)];
}

}  // namespace

void applyPropEffect(int propIndex) {
  if (validProp(propIndex)) stepsOf(propIndex).apply(*GameData::getInstance());
}

void undoPropEffect(int propIndex) {
  if (validProp(propIndex)) stepsOf(propIndex).undo(*GameData::getInstance());
}
