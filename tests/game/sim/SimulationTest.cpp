// The simulator and its player model: a seed replays a level exactly, other seeds play it
// otherwise, the player taps only where it may, aims with a person's timing error, and sees only
// what the screen shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "data/PropType.h"
#include "game/fog/GameFogLayer.h"
#include "game/hook/HookMotion.h"
#include "game/hook/HookState.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"
#include "game/scene/GameSceneFixture.h"
#include "game/sim/Bot.h"
#include "game/sim/FieldObserver.h"
#include "game/sim/ItemLooks.h"
#include "game/sim/PlayerModel.h"
#include "game/sim/ShotPlanner.h"
#include "game/sim/Simulation.h"
#include "game/sim/Skill.h"

namespace {

using scenetest::GameSceneFixture;

// The player model, with every tap it makes checked against its player's touch rectangle and
// the prop buttons.
class WatchedPlayer : public Bot {
 public:
  explicit WatchedPlayer(const Skill& skill) : inner_(skill, 3) {}
  std::vector<ov::Vec2> decide(const FieldView& view, std::size_t player, float dt) override {
    std::vector<ov::Vec2> taps = inner_.decide(view, player, dt);
    for (const ov::Vec2& tap : taps) {
      ++taps_;
      const bool onProp = std::any_of(view.props.begin(), view.props.end(),
                                      [&tap](const SeenProp& prop) { return prop.at == tap; });
      if (onProp) continue;
      if (!view.players[player].touchRect.containsPoint(tap)) ++outside_;
      if (view.players[player].hooks.front().state == HOOK_DROP) ++whileOut_;
    }
    return taps;
  }
  int taps_ = 0, outside_ = 0, whileOut_ = 0;

 private:
  PlayerModel inner_;
};

SimulateOptions optionsFor(int slot, int mode, std::uint32_t seed, const char* bot = "player") {
  SimulateOptions options;
  options.map = slot / 23;
  options.level = slot % 23;
  options.gameMode = mode;
  options.seed = seed;
  options.bot = bot;
  return options;
}

SimulationResult simulate(const SimulateOptions& options) {
  const std::unique_ptr<Bot> player = Bot::make(options);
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

TEST_F(SimulationTest, ASeedReplaysTheGameAndAnotherSeedPlaysItDifferently) {
  const SimulationResult first = simulate(optionsFor(0, 0, 7));
  restart();
  const SimulationResult again = simulate(optionsFor(0, 0, 7));
  EXPECT_EQ(first.toJson(), again.toJson());
  EXPECT_TRUE(first.finished);
  EXPECT_GT(first.catches, 3);
  EXPECT_EQ(first.target, 741);
  std::set<std::string> games = {first.toJson()};
  for (std::uint32_t seed : {8u, 9u}) {
    restart();
    games.insert(simulate(optionsFor(0, 0, seed)).toJson());
  }
  EXPECT_GT(games.size(), 1u) << "other seeds, other taps";
}

TEST_F(SimulationTest, TheIdleBotLetsTheTimerEndTheLevel) {
  const SimulationResult result = simulate(optionsFor(23, 0, 1, "idle"));
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(result.money, 0);
  EXPECT_EQ(result.catches, 0);
  EXPECT_NEAR(result.seconds, 54.0, 0.1) << "map 1's timer";
  EXPECT_FALSE(result.won);
}

TEST_F(SimulationTest, ThePlayerTapsOnlyInItsPlayersRectangle) {
  for (int mode : {1, 2}) {
    SimulateOptions options;
    options.level = 3;
    options.gameMode = mode;
    WatchedPlayer player(kSkills[1]);
    const SimulationResult result = Simulation::run(options, player);
    EXPECT_TRUE(result.finished);
    EXPECT_GT(player.taps_, 4);
    EXPECT_EQ(player.outside_, 0);
    EXPECT_EQ(player.whileOut_, 0) << "a claw that cannot be recalled is left alone";
    if (mode == 2) {
      EXPECT_GT(result.moneySecond, 0);
    }
    restart();
  }
}

TEST_F(SimulationTest, AnExpertUsesThePropsInStockWhenTheyPay) {
  SimulateOptions options = optionsFor(74, 0, 1);  // 24 diamonds: out of reach without help
  options.player = "expert";
  const SimulationResult without = simulate(options);
  restart();
  options.props = 3;
  const SimulationResult with = simulate(options);
  EXPECT_GT(with.money, without.money) << with.toJson();
  int used = 0;
  for (const WQEncryptData& stock : GameData::getInstance()->propCount)
    used += 3 - static_cast<int>(stock);
  EXPECT_GT(used, 0);
}

TEST_F(SimulationTest, TheJsonLineCarriesTheResult) {
  const SimulationResult result = simulate(optionsFor(0, 2, 1, "idle"));
  const std::string json = result.toJson();
  for (const char* key : {"\"slot\":0", "\"map\":0", "\"level\":0", "\"mode\":\"contest\"",
                          "\"vehicle\":0", "\"target\":", "\"money\":0", "\"money_second\":0",
                          "\"won\":false", "\"seconds\":", "\"catches\":0"})
    EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
  EXPECT_EQ(json.front(), '{');
  EXPECT_EQ(json.back(), '}');
}

TEST(ShotPlannerTest, TheClawTouchesWhereItsCatchBoxMeetsTheItem) {
  const ov::Size claw(20, 30);
  // Straight down: the catch box reaches 9 below the rope's end, the item's box 10 above its
  // centre 100 below the origin, and a grazing line 4 points deep does not count.
  EXPECT_FLOAT_EQ(ShotPlanner::touchLength({0, 0}, 0.0f, 10.0f, claw, {0, -100}, {20, 20}), 85.0f);
  // Swung 90 degrees to the left, the claw moves along -x.
  EXPECT_FLOAT_EQ(ShotPlanner::touchLength({0, 0}, 90.0f, 10.0f, claw, {-100, 0}, {20, 20}), 88.0f);
  // Off the ray, or already passed, it never touches.
  EXPECT_LT(ShotPlanner::touchLength({0, 0}, 0.0f, 10.0f, claw, {100, -100}, {20, 20}), 0.0f);
  EXPECT_LT(ShotPlanner::touchLength({0, 0}, 0.0f, 10.0f, claw, {0, 100}, {20, 20}), 0.0f);
}

TEST(ShotPlannerTest, WorthFollowsWhatACatchLooksToPay) {
  FieldView view;
  view.valueRate = 2.0f;
  struct Case {
    int kind;
    float value;
    int gameMode;
    bool luck;
    float worth;
  };
  const std::vector<Case> cases = {
      {ITEM_VALUABLE, 200, 0, false, 400.0f},
      {ITEM_LUCKY_BAG, 15, 0, false, 2.0f * (15 + 99.5f)},
      {ITEM_LUCKY_BAG, 15, 0, true, 2.0f * (15 + 99.5f + 200)},
      {ITEM_STONE, 25, 0, false, 50.0f},
      {ITEM_BAFFLE, 0, 0, false, 0.0f},
      {ITEM_EXPLOSIVE, 0, 0, false, 0.0f},
      {ITEM_BIJOU, 0, 2, false, 0.0f},
  };
  for (const Case& c : cases) {
    view.gameMode = c.gameMode;
    view.luckyBag = c.luck;
    SeenItem item;
    item.kind = c.kind;
    item.value = c.value;
    EXPECT_FLOAT_EQ(ShotPlanner::worthOf(view, item), c.worth) << "kind " << c.kind;
  }
}

TEST(PlayerModelTest, PicksThePropThatPaysForTheLoadAsTheSkillKnowsThem) {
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
  const Skill& casual = kSkills[0];
  const Skill& skilled = kSkills[1];
  const Skill& expert = kSkills[2];
  auto chosen = [&view](const Skill& skill, int kind, float value, float weight,
                        float length = 442.0f) {
    SeenHook& held = view.players.front().hooks.front();
    held.length = length;
    held.load.kind = kind;
    held.load.value = value;
    held.load.weight = weight;
    return PlayerModel::propWanted(view, skill);
  };
  EXPECT_EQ(chosen(expert, ITEM_STONE, 10, 100), PROP_BOMB) << "a poor, slow load is blown up";
  EXPECT_EQ(chosen(skilled, ITEM_STONE, 10, 100), PROP_BOMB);
  EXPECT_EQ(chosen(casual, ITEM_STONE, 10, 100), -1) << "a casual player keeps the bomb";
  EXPECT_EQ(chosen(expert, ITEM_LUCKY_BAG, 15, 40), PROP_LUCK);
  EXPECT_EQ(chosen(skilled, ITEM_LUCKY_BAG, 15, 40), PROP_POWER) << "luck is an expert's prop";
  EXPECT_EQ(chosen(expert, ITEM_VALUABLE, 300, 200), PROP_JEWEL) << "a rich load";
  EXPECT_EQ(chosen(expert, ITEM_VALUABLE, 200, 200), PROP_POWER) << "a long pull worth its time";
  EXPECT_EQ(chosen(expert, ITEM_VALUABLE, 50, 20, 142.0f), -1) << "a short pull needs no help";
  view.timeShare = 0.05f;
  for (const Skill& skill : kSkills)
    EXPECT_EQ(chosen(skill, ITEM_VALUABLE, 50, 20, 142.0f), PROP_CLOCK) << skill.name;
  view.money = 1000;
  EXPECT_EQ(chosen(expert, ITEM_VALUABLE, 50, 20, 142.0f), -1) << "the target is reached";
  view.props[PROP_BOMB].usable = false;
  EXPECT_EQ(chosen(expert, ITEM_STONE, 10, 100), -1) << "a dimmed button is not tapped";
}

// A claw swinging from straight down over one nugget, as a player sees it frame by frame.
struct SwingOverANugget {
  FieldView view;
  HookMotion::Swing swing;

  explicit SwingOverANugget(float nuggetX) {
    view.window = {1136, 640};
    view.running = true;
    SeenPlayer player;
    player.touchRect = {0, 0, 1136, 480};
    SeenHook hook;
    hook.origin = {568, 480};
    hook.length = hook.restLength = 640.0f / 15.0f;
    hook.maxLength = 800;
    hook.claw = {30, 30};
    player.hooks.push_back(hook);
    view.players.push_back(player);
    SeenItem nugget;
    nugget.kind = ITEM_VALUABLE;
    nugget.value = 300;
    nugget.weight = 40;
    nugget.size = {40, 40};
    nugget.position = {nuggetX, 200};
    view.items.push_back(nugget);
  }

  // The frame of the model's first tap (its swing angle then), within a few swings.
  float tapAngle(PlayerModel& model) {
    constexpr float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 600; ++frame) {
      view.players.front().hooks.front().angle = swing.angle;
      view.players.front().hooks.front().swingForward = swing.forward;
      if (!model.decide(view, 0, dt).empty()) return swing.angle;
      swing = HookMotion::swing(swing, dt);
    }
    return 1000.0f;
  }
};

TEST(PlayerModelTest, AimsAtTheMiddleOfTheCatchAndWaitsForTheClaw) {
  SwingOverANugget field(400.0f);  // left of the claw: positive angles
  const SeenHook& hook = field.view.players.front().hooks.front();
  const PlayerModel::Aim aim = PlayerModel::aim(field.view, hook, 0.045f, 1.0f / 60.0f);
  ASSERT_TRUE(aim.found);
  // The claw points at the nugget's centre 31 degrees to the left, reached first on the way out.
  const double degrees = std::atan2(568.0 - 400.0, 480.0 - 200.0) * 180.0 / 3.14159265358979;
  EXPECT_NEAR(aim.waitSeconds * HookMotion::kSwingSpeed, degrees, 3.0);
  field.view.items.front().position = {568.0f, 700.0f};
  EXPECT_FALSE(PlayerModel::aim(field.view, hook, 0.045f, 1.0f / 60.0f).found)
      << "nothing in reach";
}

TEST(PlayerModelTest, ATimingErrorMovesTheShotAndSkillNarrowsIt) {
  // The claw's angle at each player's tap, over many seeds: the spread of a casual player's
  // taps is wider than an expert's, and neither taps before looking.
  auto spread = [](const Skill& skill) {
    std::vector<float> angles;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SwingOverANugget field(400.0f);
      PlayerModel model(skill, seed);
      angles.push_back(field.tapAngle(model));
    }
    float mean = 0.0f, square = 0.0f;
    for (float angle : angles) mean += angle / angles.size();
    for (float angle : angles) square += (angle - mean) * (angle - mean) / angles.size();
    return std::sqrt(square);
  };
  const float casual = spread(kSkills[0]), expert = spread(kSkills[2]);
  // 80 ms and 25 ms at 120 degrees a second, give or take the frames.
  EXPECT_NEAR(casual, 9.6f, 3.5f);
  EXPECT_NEAR(expert, 3.0f, 1.5f);
  SwingOverANugget same(400.0f), again(400.0f);
  PlayerModel first(kSkills[1], 5), second(kSkills[1], 5);
  EXPECT_EQ(same.tapAngle(first), again.tapAngle(second)) << "the same seed, the same tap";
}

TEST(PlayerModelTest, NoTapBeforeTheLevelRuns) {
  SwingOverANugget field(568.0f);
  field.view.running = false;
  PlayerModel model(kSkills[2], 1);
  EXPECT_EQ(field.tapAngle(model), 1000.0f);
}

TEST(PlayerModelTest, WithNothingInSightItSendsTheClawIntoTheFog) {
  SwingOverANugget field(400.0f);
  field.view.items.clear();
  PlayerModel clearField(kSkills[1], 1);
  EXPECT_EQ(field.tapAngle(clearField), 1000.0f) << "an empty, clear field is not worth a tap";
  // A bank veils the lower left of the field.
  field.view.unseenStep = 32.0f;
  for (float x = 16.0f; x < 400.0f; x += 32.0f)
    for (float y = 16.0f; y < 300.0f; y += 32.0f) field.view.unseen.push_back({x, y});
  PlayerModel fogged(kSkills[1], 1);
  EXPECT_GT(field.tapAngle(fogged), 10.0f) << "the claw goes to the left, where the fog lies";
}

TEST(PlayerModelTest, ACatchMissedTwiceIsGivenUp) {
  // The claw comes back empty each time and the nugget still lies there.
  SwingOverANugget field(400.0f);
  PlayerModel model(kSkills[1], 2);
  SeenHook& hook = field.view.players.front().hooks.front();
  int shots = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    hook.state = HOOK_SWING;
    if (field.tapAngle(model) == 1000.0f) break;
    ++shots;
    hook.state = HOOK_DROP;
    model.decide(field.view, 0, 1.0f / 60.0f);
  }
  EXPECT_EQ(shots, 2);
}

class FieldObserverTest : public GameSceneFixture {};

TEST_F(FieldObserverTest, FogHidesWhatItCoversAndLooksGoBySize) {
  // Map 3 has fog on about half its levels from the seventh on: find a seed that draws it.
  GameScene* scene = nullptr;
  for (std::uint32_t seed = 1; seed < 40 && (scene == nullptr || scene->getFogLayer() == nullptr);
       ++seed) {
    if (scene != nullptr) {
      GameScene::releaseInstance();
      TearDown();
      SetUp();
    }
    GameRandom::seed(seed);
    scene = playLevel(0, 3, 9);
    scene->nextLevel();
    seconds(scenetest::kTargetPanelSeconds + 0.1f);
  }
  ASSERT_NE(scene->getFogLayer(), nullptr);
  for (const auto& bank : scene->getFogLayer()->getFogSprites()) bank->setPosition(-2000, -2000);
  FieldObserver observer;
  const std::size_t clear = observer.look(*scene).items.size();
  ASSERT_GT(clear, 2u);
  const ov::Vec2 covered = field()->getValuables().front()->getPosition();
  scene->getFogLayer()->getFogSprites().front()->setPosition(covered);
  const FieldView view = observer.look(*scene);
  EXPECT_LT(view.items.size(), clear) << "what lies under the bank is not seen";
  for (const SeenItem& item : view.items) EXPECT_NE(item.position, covered);

  // The looks: a treasure looks worth more than a small nugget; no figure is read off the item.
  const ItemLooks looks = ItemLooks::learn(3, false);
  const float treasure = looks.guess(ITEM_VALUABLE, {100, 88}).value;
  const float nugget = looks.guess(ITEM_VALUABLE, {30, 44}).value;
  EXPECT_GT(treasure, nugget);
  EXPECT_FLOAT_EQ(looks.guess(ITEM_DIAMOND, {30, 27}).value, 600.0f);
  EXPECT_FLOAT_EQ(looks.guess(ITEM_VALUABLE, {30, 44}).value,
                  looks.guess(ITEM_VALUABLE, {32, 40}).value)
      << "two small valuables look alike";
}

}  // namespace
