// A level played to its end the way the desktop program plays an input script: taps at fixed
// times reach the real game scene through the engine's input, the catches are paid into the
// level money, and the level ends when its timer runs out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/InputScript.h"
#include "engine/platform/ScriptPlayer.h"
#include "game/items/Animal.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"
#include "game/scene/GameSceneFixture.h"

namespace {

using scenetest::GameSceneFixture;

class DispatcherSink : public ov::ScriptSink {
 public:
  void touchBegan(int id, ov::Vec2 at) override { input()->touchBegan(id, at); }
  void touchMoved(int id, ov::Vec2 at) override { input()->touchMoved(id, at); }
  void touchEnded(int id, ov::Vec2 at) override { input()->touchEnded(id, at); }
  void keyPressed(ov::KeyCode key) override {
    input()->keyPressed(key);
    input()->keyReleased(key);
  }
  void screenshot(const std::string&) override {}
  void quit() override { quitAsked = true; }
  bool quitAsked = false;

 private:
  static ov::EventDispatcher* input() { return ov::Director::getInstance()->getEventDispatcher(); }
};

struct Layout {
  const ItemCatch* item;
  int value;
  int kind;
};

// A tap every second and a half in the lower middle, from the end of the start panel on.
std::string tappingScript() {
  std::string text = "# slot 0, single player\n";
  for (float at = 3.5f; at < 60.0f; at += 1.5f)
    text += "at " + std::to_string(at) + " tap 568 240\n";
  text += "at 64.0 quit\n";
  return text;
}

TEST_F(GameSceneFixture, AScriptedLevelPaysItsCatchesAndEndsWhenTimeRunsOut) {
  std::vector<ov::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ov::InputScript::parse(tappingScript(), commands, error)) << error;
  ov::ScriptPlayer script(commands);
  DispatcherSink sink;

  enterLevel(0, 0, 0);
  GameData* data = GameData::getInstance();
  EXPECT_EQ(static_cast<int>(data->targetMoney), 741);
  std::vector<Layout> laidOut;
  for (const auto& valuable : field()->getValuables())
    laidOut.push_back({valuable.get(), valuable->value, valuable->kind});
  const std::vector<ov::RefPtr<ValuableThing>> keep = field()->getValuables();

  double gameTime = 0.0;
  int endedAtFrame = -1;
  for (int frame = 0; !sink.quitAsked && frame < 70 * 60; ++frame) {
    script.advance(gameTime, sink);
    steps(1);
    gameTime += ovtest::kFrame;
    if (levelEndShown_ > 0 && endedAtFrame < 0) endedAtFrame = frame;
  }

  ASSERT_EQ(levelEndShown_, 1) << "the level ends once";
  // 3 s of start panel and the 58 s timer of map 0.
  EXPECT_NEAR(endedAtFrame * ovtest::kFrame, 61.0, 0.2);
  EXPECT_EQ(GameScene::getInstance()->getGameState(), GAME_PAUSED);

  int paidFixed = 0;
  bool bagTaken = false;
  int taken = 0;
  for (const Layout& item : laidOut) {
    const auto& valuables = field()->getValuables();
    const bool onField = std::any_of(valuables.begin(), valuables.end(),
                                     [&item](const auto& v) { return v.get() == item.item; });
    if (onField) continue;
    ++taken;
    if (item.kind == ITEM_LUCKY_BAG)
      bagTaken = true;
    else
      paidFixed += item.value;
  }
  EXPECT_GE(taken, 3) << "a tap every 1.5 s catches something now and then";
  const int money = static_cast<int>(data->roundMoney);
  if (bagTaken) {
    EXPECT_GE(money - paidFixed, 15);
    EXPECT_LE(money - paidFixed, 15 + 199);
  } else {
    EXPECT_EQ(money, paidFixed);
  }
  EXPECT_EQ(static_cast<int>(data->roundMoneySecond), 0);
}

}  // namespace
