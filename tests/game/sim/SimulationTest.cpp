// The simulator and its bots: a seed replays a level exactly, the bot taps only where its player
// listens, and its aim follows the claw's geometry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "game/hook/HookState.h"
#include "game/items/ItemKind.h"
#include "game/scene/GameSceneFixture.h"
#include "game/sim/Bot.h"
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"

namespace {

using scenetest::GameSceneFixture;

// The greedy bot, with every tap it makes checked against its player's touch rectangle.
class WatchedBot : public Bot {
 public:
  std::vector<ov::Vec2> decide(const FieldView& view, std::size_t player, float dt) override {
    std::vector<ov::Vec2> taps = inner_.decide(view, player, dt);
    for (const ov::Vec2& tap : taps) {
      ++taps_;
      if (!view.players[player].touchRect.containsPoint(tap)) ++outside_;
      if (view.players[player].hooks.front().state == HOOK_DROP) ++whileOut_;
    }
    return taps;
  }
  int taps_ = 0, outside_ = 0, whileOut_ = 0;

 private:
  GreedyBot inner_;
};

SimulationResult simulate(const std::string& bot, int slot, int mode, std::uint32_t seed,
                          int vehicle = 0) {
  SimulateOptions options;
  options.map = slot / 23;
  options.level = slot % 23;
  options.gameMode = mode;
  options.seed = seed;
  options.vehicle = vehicle;
  std::unique_ptr<Bot> player = Bot::make(bot);
  return Simulation::run(options, *player);
}

class SimulationTest : public GameSceneFixture {
 protected:
  // A fresh director and game data, as a new run of the program has.
  void restart() {
    GameScene::releaseInstance();
    TearDown();
    SetUp();
  }
};

TEST_F(SimulationTest, ASeedReplaysTheLevelExactly) {
  const SimulationResult first = simulate("greedy", 0, 0, 7);
  restart();
  const SimulationResult second = simulate("greedy", 0, 0, 7);
  EXPECT_EQ(first.toJson(), second.toJson());
  EXPECT_TRUE(first.finished);
  EXPECT_GT(first.catches, 3);
  EXPECT_EQ(first.target, 741);
  EXPECT_TRUE(first.won) << first.toJson();
}

TEST_F(SimulationTest, TheIdleBotLetsTheTimerEndTheLevel) {
  const SimulationResult result = simulate("idle", 23, 0, 1);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.money, 0);
  EXPECT_EQ(result.catches, 0);
  EXPECT_NEAR(result.seconds, 54.0, 0.1) << "map 1's timer";
  EXPECT_FALSE(result.won);
}

TEST_F(SimulationTest, TheBotTapsOnlyInItsPlayersRectangle) {
  for (int mode : {1, 2}) {
    SimulateOptions options;
    options.level = 3;
    options.gameMode = mode;
    WatchedBot bot;
    const SimulationResult result = Simulation::run(options, bot);
    EXPECT_TRUE(result.finished);
    EXPECT_GT(bot.taps_, 4);
    EXPECT_EQ(bot.outside_, 0);
    EXPECT_EQ(bot.whileOut_, 0) << "a claw that cannot be recalled is left alone";
    if (mode == 2) {
      EXPECT_GT(result.moneySecond, 0);
    }
    restart();
  }
}

TEST_F(SimulationTest, PropsInStockAreUsedWhenTheyPay) {
  SimulateOptions options;
  options.map = 3;
  options.level = 5;  // 24 diamonds: out of reach in time without help
  GreedyBot bot;
  const SimulationResult without = Simulation::run(options, bot);
  restart();
  options.props = 3;
  const SimulationResult with = Simulation::run(options, bot);
  EXPECT_FALSE(without.won);
  EXPECT_TRUE(with.won) << with.toJson();
  int used = 0;
  for (const WQEncryptData& stock : GameData::getInstance()->propCount)
    used += 3 - static_cast<int>(stock);
  EXPECT_GT(used, 0);
}

TEST_F(SimulationTest, TheJsonLineCarriesTheResult) {
  const SimulationResult result = simulate("idle", 0, 2, 1);
  const std::string json = result.toJson();
  for (const char* key : {"\"slot\":0", "\"map\":0", "\"level\":0", "\"mode\":\"contest\"",
                          "\"vehicle\":0", "\"target\":", "\"money\":0", "\"money_second\":0",
                          "\"won\":false", "\"seconds\":", "\"catches\":0"})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
}

TEST(GreedyBotTest, TheClawTouchesWhereItsCatchBoxMeetsTheItem) {
  const ov::Size claw(20, 30);
  // Straight down: the catch box reaches 9 below the rope's end, the item's box 10 above its
  // centre 100 below the origin, and the bot aims 4 points inside.
  EXPECT_FLOAT_EQ(GreedyBot::touchLength({0, 0}, 0.0f, 10.0f, claw, {0, -100}, {20, 20}), 85.0f);
  // Swung 90 degrees to the left, the claw moves along -x.
  EXPECT_FLOAT_EQ(GreedyBot::touchLength({0, 0}, 90.0f, 10.0f, claw, {-100, 0}, {20, 20}), 88.0f);
  // Off the ray, or already passed, it never touches.
  EXPECT_LT(GreedyBot::touchLength({0, 0}, 0.0f, 10.0f, claw, {100, -100}, {20, 20}), 0.0f);
  EXPECT_LT(GreedyBot::touchLength({0, 0}, 0.0f, 10.0f, claw, {0, 100}, {20, 20}), 0.0f);
}

TEST(GreedyBotTest, WorthFollowsWhatACatchPays) {
  FieldView view;
  view.valueRate = 2.0f;
  struct Case {
    int kind, code, value, vehicle, gameMode;
    bool luck;
    float worth;
  };
  const std::vector<Case> cases = {
      {ITEM_VALUABLE, 24, 200, 0, 0, false, 400.0f},
      {ITEM_LUCKY_BAG, 1, 15, 0, 0, false, 2.0f * (15 + 99.5f)},
      {ITEM_LUCKY_BAG, 1, 15, 0, 0, true, 2.0f * (15 + 99.5f + 200)},
      {ITEM_STONE, 3, 25, 0, 0, false, 50.0f},
      {ITEM_STONE, 3, 25, 4, 0, false, 600.0f},  // vehicle 4 turns it into code 101
      {ITEM_BAFFLE, 7, 0, 0, 0, false, 0.0f},
      {ITEM_EXPLOSIVE, 2, 0, 0, 0, false, 0.0f},
      {ITEM_BIJOU, 151, 0, 0, 2, false, 0.0f},
  };
  for (const Case& c : cases) {
    view.vehicle = c.vehicle;
    view.gameMode = c.gameMode;
    view.luckyBag = c.luck;
    SeenItem item;
    item.kind = c.kind;
    item.code = c.code;
    item.value = c.value;
    EXPECT_FLOAT_EQ(GreedyBot::worthOf(view, item), c.worth) << "code " << c.code;
  }
}

TEST(GreedyBotTest, PicksThePropThatPaysForTheLoad) {
  FieldView view;
  view.window = {1136, 640};
  view.target = 1000;
  for (int i = 0; i < 5; ++i) view.props.push_back({i, {10.0f * i, 300}, true});
  SeenHook hook;
  hook.state = HOOK_PULL;
  hook.holding = true;
  hook.restLength = 42.0f;
  hook.length = 442.0f;
  view.players.push_back({{0, 0, 1136, 480}, {hook}});
  auto chosen = [&view](int kind, int value, int weight, float length = 442.0f) {
    SeenHook& held = view.players.front().hooks.front();
    held.length = length;
    held.load.kind = kind;
    held.load.value = value;
    held.load.weight = weight;
    const std::vector<ov::Vec2> taps = GreedyBot::propTaps(view);
    return taps.empty() ? -1 : static_cast<int>(taps.front().x / 10.0f);
  };
  EXPECT_EQ(chosen(ITEM_STONE, 10, 100), 4) << "a poor, slow load is blown up";
  EXPECT_EQ(chosen(ITEM_LUCKY_BAG, 15, 40), 2);
  EXPECT_EQ(chosen(ITEM_VALUABLE, 300, 200), 3) << "a rich load is worth the jewel prop";
  EXPECT_EQ(chosen(ITEM_VALUABLE, 200, 200), 0) << "a long pull worth its time wants strength";
  EXPECT_EQ(chosen(ITEM_VALUABLE, 50, 20, 142.0f), -1) << "a short pull needs no help";
  view.timeShare = 0.05f;
  EXPECT_EQ(chosen(ITEM_VALUABLE, 50, 20, 142.0f), 1) << "time runs short of the target";
  view.money = 1000;
  EXPECT_EQ(chosen(ITEM_VALUABLE, 50, 20, 142.0f), -1);
  view.props[4].usable = false;
  EXPECT_EQ(chosen(ITEM_STONE, 10, 100), -1) << "a dimmed button is not tapped";
}

TEST(GreedyBotTest, TapsWhenTheClawPointsAtTheBestCatch) {
  FieldView view;
  view.window = {1136, 640};
  view.running = true;
  SeenPlayer player;
  player.touchRect = {0, 0, 1136, 480};
  SeenHook hook;
  hook.origin = {568, 480};
  hook.length = hook.restLength = 640.0f / 15.0f;
  hook.maxLength = 800;
  hook.claw = {30, 30};
  hook.angle = 0.0f;
  player.hooks.push_back(hook);
  view.players.push_back(player);
  SeenItem nugget;
  nugget.kind = ITEM_VALUABLE;
  nugget.value = 300;
  nugget.weight = 40;
  nugget.size = {40, 40};
  nugget.position = {568, 200};
  view.items.push_back(nugget);

  GreedyBot bot;
  const std::vector<ov::Vec2> taps = bot.decide(view, 0, 1.0f / 60.0f);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_TRUE(player.touchRect.containsPoint(taps.front()));

  view.items.front().position = {200, 200};
  EXPECT_TRUE(bot.decide(view, 0, 1.0f / 60.0f).empty()) << "the claw points past it";
  view.running = false;
  view.items.front().position = {568, 200};
  EXPECT_TRUE(bot.decide(view, 0, 1.0f / 60.0f).empty()) << "no taps before the level runs";
}

}  // namespace
