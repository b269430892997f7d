// The play field: where the players stand and which taps reach them, the lay-out of a level from
// the tables, the explosions pass with chain blasts, carts loading diamonds, the collision query,
// and moving on past the last level of a map.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/bars/GameTopLayer.h"
#include "game/field/GameSceneSheets.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/items/Animal.h"
#include "game/items/Bomb.h"
#include "game/items/ItemKind.h"
#include "game/items/ValuableThing.h"
#include "game/levels/LevelTable.h"
#include "game/player/Player.h"
#include "game/scene/GameSceneFixture.h"
#include "support/GameDataBuilders.h"

namespace {

using scenetest::GameSceneFixture;

// Expected places are fractions of this view size. Half the width is 568 and three quarters of the
// height is 480, the edges of the touch areas below.
constexpr float W = 1136.0f;
constexpr float H = 640.0f;

// The reference lasts as long as the current scene, so take it again after releaseInstance(). The
// player must have at least one hook.
const Hook& firstHook(std::size_t player) {
  return *GameScene::getInstance()->getMainLayer()->getPlayers()[player]->getHooks().front();
}

// Gives the first match in the field's list, or null once the item has left that list, even if
// something else, such as a cart, still holds it.
ValuableThing* valuableCoded(int code) {
  for (const ov::RefPtr<ValuableThing>& valuable : GameScene::getInstance()->getMainLayer()->getValuables())
    if (valuable->index == code) return valuable.get();
  return nullptr;
}

TEST_F(GameSceneFixture, PlayersStandAndListenByMode) {
  struct Case {
    int gameMode;
    std::vector<ov::Vec2> positions;
    std::vector<ov::Rect> touchRects;
    std::vector<PlayerStandPosType> sides;
  };
  // Alone, a player listens across the full width; two players split it at 568. Modes 1 and 2
  // differ here just in the side on which the second player stands.
  const std::vector<Case> cases = {
      {0, {{0.5f * W, 0.835f * H}}, {{0, 0, W, 480}}, {STAND_LEFT}},
      {1,
       {{0.3f * W, 0.835f * H}, {0.7f * W, 0.835f * H}},
       {{0, 0, 568, 480}, {568, 0, 568, 480}},
       {STAND_LEFT, STAND_LEFT}},
      {2,
       {{0.3f * W, 0.835f * H}, {0.7f * W, 0.835f * H}},
       {{0, 0, 568, 480}, {568, 0, 568, 480}},
       {STAND_LEFT, STAND_RIGHT}},
  };
  for (const Case& c : cases) {
    enterLevel(c.gameMode, 0, 0);
    const auto& players = field()->getPlayers();
    ASSERT_EQ(players.size(), c.positions.size()) << "mode " << c.gameMode;
    for (std::size_t i = 0; i < players.size(); ++i) {
      EXPECT_EQ(players[i]->getPosition(), c.positions[i]) << "mode " << c.gameMode;
      EXPECT_EQ(players[i]->getTouchRect(), c.touchRects[i]) << "mode " << c.gameMode;
      EXPECT_EQ(players[i]->getStandType(), c.sides[i]) << "mode " << c.gameMode;
      EXPECT_EQ(players[i]->getLocalZOrder(), 1);
    }
    // Each mode needs a scene of its own, so the last one goes before enterLevel() builds the
    // next. The players reference above is dead from here on.
    GameScene::releaseInstance();
  }
}

TEST_F(GameSceneFixture, ATapReachesOnlyThePlayerWhoseHalfItIsIn) {
  // x = 852 lies in the second area, which starts at 568. The later tap at 0.76 x 640 = 486.4 is
  // just above the 480 where both areas end.
  playLevel(1, 0, 0);
  tap({0.75f * W, 0.5f * H});
  EXPECT_EQ(firstHook(0).getHookState(), HOOK_SWING);
  EXPECT_EQ(firstHook(1).getHookState(), HOOK_DROP);

  tap({0.25f * W, 0.76f * H});
  EXPECT_EQ(firstHook(0).getHookState(), HOOK_SWING) << "above three quarters is nobody's";
  tap({0.25f * W, 0.5f * H});
  EXPECT_EQ(firstHook(0).getHookState(), HOOK_DROP);
}

TEST_F(GameSceneFixture, TapsDuringTheStartPanelAreIgnored) {
  // enterLevel() stops with the start panel still up, where playLevel() goes on into play; the
  // same tap would drop the hook there.
  enterLevel(0, 0, 0);
  tap({0.5f * W, 0.5f * H});
  EXPECT_EQ(firstHook(0).getHookState(), HOOK_SWING);
}

TEST_F(GameSceneFixture, TheLevelIsLaidOutStretchedFromItsDesignSpace) {
  enterLevel(0, 0, 3);
  const LevelTable& table = LevelTable::builtIn();
  const std::size_t slot = 3;
  std::vector<ItemCatch*> made;
  for (const auto& valuable : field()->getValuables()) made.push_back(valuable.get());
  for (const auto& animal : field()->getAnimals()) made.push_back(animal.get());
  ASSERT_EQ(made.size(), static_cast<std::size_t>(table.levelItemCount[slot]));
  ASSERT_EQ(field()->getAnimals().size(), 1u);
  const Animal& cart = *field()->getAnimals().front();
  EXPECT_EQ(cart.index, 2);
  EXPECT_EQ(cart.getLocalZOrder(), 1);
  // The tables place items in a space of 1024 x 768, and each axis is stretched by itself: 883
  // becomes about 979.6 across and 190 about 158.3 up.
  EXPECT_EQ(cart.getPosition(), ov::Vec2(883.0f * W / 1024.0f, 190.0f * H / 768.0f));
  const ValuableThing& first = *field()->getValuables().front();
  EXPECT_EQ(first.index, 2);
  EXPECT_EQ(first.getLocalZOrder(), 0);
  // 0.0009765625 is exactly 1 / 1024, so this is the same stretch as the cart's: 556 becomes about
  // 616.8.
  EXPECT_FLOAT_EQ(first.getPositionX(), 556.0f * W * 0.0009765625f);
  EXPECT_FLOAT_EQ(first.getPositionY(), 312.0f * H / 768.0f);
}

TEST_F(GameSceneFixture, AChainOfExplosivesGoesOffWithinOneFrame) {
  playLevel(0, 0, 3);
  ValuableThing* explosive = valuableCoded(2);
  ASSERT_NE(explosive, nullptr);
  // Put a second explosive and a nugget inside the first one's blast, and a nugget only the
  // second blast reaches.
  const ov::Vec2 at = explosive->getPosition();
  ValuableThing* second = valuableCoded(4);
  ValuableThing* nearSecond = valuableCoded(24);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(nearSecond, nullptr);
  // The field lets go of what a blast takes. These references keep the two objects alive, so the
  // pointers compared below still name them and cannot be reused for something new.
  const ov::RefPtr<ValuableThing> keepSecond = second, keepNear = nearSecond;
  // The nugget ends up 110 from the first explosive but 70 from the second, so it goes only if the
  // second one's blast is worked out too.
  second->setPosition(at.x + 40.0f, at.y);
  nearSecond->setPosition(at.x + 110.0f, at.y);
  // Turns an ordinary item into an explosive, so that the blast at the first one sets it off in
  // turn.
  second->kind = ITEM_EXPLOSIVE;

  field()->addABomb(true, at.x, at.y);
  steps(1);
  const auto& valuables = field()->getValuables();
  auto gone = [&valuables](const ValuableThing* v) {
    return std::none_of(valuables.begin(), valuables.end(),
                        [v](const auto& entry) { return entry.get() == v; });
  };
  EXPECT_TRUE(gone(explosive));
  EXPECT_TRUE(gone(second));
  EXPECT_TRUE(gone(nearSecond)) << "the chain blast of the second explosive took it";
  // The blast set by the test, the one of the first explosive and the one of the second. The later
  // ones are added while the pass is under way, and each must still be applied in this one frame.
  EXPECT_GE(field()->getBombs().size(), 3u);
  for (const auto& bomb : field()->getBombs()) EXPECT_TRUE(bomb->applied);
}

TEST_F(GameSceneFixture, APictureOnlyBlastTakesNothingAndFinishedBlastsGo) {
  playLevel(0, 0, 3);
  const std::size_t before = field()->getValuables().size();
  // The blast is set right on an item, so one that did take things would be sure to lower the
  // count.
  const ov::Vec2 at = field()->getValuables().front()->getPosition();
  field()->addABomb(false, at.x, at.y);
  steps(1);
  EXPECT_EQ(field()->getValuables().size(), before);
  seconds(0.7f);
  EXPECT_TRUE(field()->getBombs().empty());
}

TEST_F(GameSceneFixture, ABlastMadeWhilePausedAnimatesAndGoesOnTheFirstFrameAfter) {
  GameScene* scene = playLevel(0, 0, 0);
  // While the game is paused the animation still marks the blast finished, but the pass that
  // clears finished blasts does not run. The entry therefore waits in the list for the first frame
  // after gameResume().
  scene->gamePause();
  field()->addABomb(false, 100.0f, 100.0f);
  seconds(0.7f);
  ASSERT_EQ(field()->getBombs().size(), 1u);
  EXPECT_TRUE(field()->getBombs().front()->finished) << "its animation ran on";
  scene->gameResume();
  steps(1);
  EXPECT_TRUE(field()->getBombs().empty());
}

TEST_F(GameSceneFixture, ACartWalksIntoADiamondAndCarriesIt) {
  // Slot 3: the cart starts at the right edge on the diamond's row and walks left.
  playLevel(0, 0, 3);
  ValuableThing* diamond = valuableCoded(141);
  ASSERT_NE(diamond, nullptr);
  // Holds the diamond through its change of owner, from the field's list to the cart.
  const ov::RefPtr<ValuableThing> keep = diamond;
  const Animal& cart = *field()->getAnimals().front();
  seconds(10.0f);
  ASSERT_TRUE(cart.isFull());
  EXPECT_EQ(cart.getItemCatched(), diamond);
  // The cart's own 10 plus the diamond's 600: a load's value is added to that of its carrier.
  EXPECT_EQ(cart.value, 10 + 600);
  EXPECT_EQ(diamond->getParent(), &cart);
  EXPECT_EQ(valuableCoded(141), nullptr) << "the field's list let go of it";
}

TEST_F(GameSceneFixture, TheCollisionQueryPrefersAnimalsAndSkipsHeldItems) {
  playLevel(0, 0, 3);
  Animal& cart = *field()->getAnimals().front();
  ValuableThing& nugget = *valuableCoded(24);
  // With the nugget on the cart's spot, the small box hits both, and the answer shows which kind
  // is asked first. Clearing onMap on one after the other then uncovers the next candidate, and at
  // last none.
  nugget.setPosition(cart.getPosition());
  const ov::Rect box(cart.getPositionX() - 2.0f, cart.getPositionY() - 2.0f, 4.0f, 4.0f);
  EXPECT_EQ(field()->checkItemCollision(box), &cart);
  cart.onMap = false;
  EXPECT_EQ(field()->checkItemCollision(box), &nugget);
  nugget.onMap = false;
  EXPECT_EQ(field()->checkItemCollision(box), nullptr);
  EXPECT_EQ(field()->checkItemCollision({-500, -500, 10, 10}), nullptr);
}

TEST_F(GameSceneFixture, PassingAMapsLastLevelOpensTheNextMapAndLeaves) {
  GameData* data = GameData::getInstance();
  // Level 22 is the last of map 1. Map 2 is open with progress 5, which opening it again must not
  // set back; -1 on map 3 stands for a map not yet open.
  ovtest::setMapProgress({22, 22, 5, -1});
  GameScene* scene = playLevel(0, 1, 22);
  scene->nextLevel();
  EXPECT_EQ(GameScene::peekInstance(), nullptr);
  EXPECT_EQ(static_cast<int>(data->currentMap), 2);
  EXPECT_EQ(data->mapProgress[1], 23);
  EXPECT_EQ(data->mapProgress[2], 5) << "an open map keeps its progress";
  // The old field may still get a few frames after leaving. peekInstance() can answer null, so
  // asking does not itself bring a scene into being.
  steps(5);
  EXPECT_EQ(GameScene::peekInstance(), nullptr) << "the field on its way out builds no new scene";
}

TEST_F(GameSceneFixture, PassingTheLastMapStaysOnIt) {
  GameData* data = GameData::getInstance();
  ovtest::setMapProgress({22, 22, 22, 22});
  // Map 3 is the last, so there is no map to move on to and the current one stays.
  GameScene* scene = playLevel(0, 3, 22);
  scene->nextLevel();
  EXPECT_EQ(static_cast<int>(data->currentMap), 3);
}

TEST_F(GameSceneFixture, PassingALevelOpensTheNextOneAndLaysItOut) {
  GameData* data = GameData::getInstance();
  ovtest::setMapProgress({0, -1, -1, -1});
  GameScene* scene = playLevel(0, 0, 0);
  // The scene was laid out for level 0, but nextLevel() goes by the chosen level: passing 2 opens
  // 3. The item count below is that of level 3 alone, so the old items must be gone.
  GameData::getInstance()->chooseLevel(2);
  scene->nextLevel();
  EXPECT_EQ(data->mapProgress[0], 3);
  EXPECT_FALSE(field()->isLogicRunning()) << "the start panel runs again";
  EXPECT_EQ(field()->getValuables().size() + field()->getAnimals().size(),
            static_cast<std::size_t>(LevelTable::builtIn().levelItemCount[3]));
  seconds(scenetest::kTargetPanelSeconds + 0.1f);
  EXPECT_TRUE(field()->isLogicRunning());
}

TEST_F(GameSceneFixture, TheContestFieldHasItsDivider) {
  enterLevel(2, 0, 0);
  const ov::Sprite* divider = nullptr;
  // The divider has no name to ask for, so it is known by its height scale. The exact comparison
  // holds because both sides are the same float literal, and the cast passes over children that
  // are not sprites.
  for (ov::Node* child : field()->getChildren())
    if (auto* sprite = dynamic_cast<const ov::Sprite*>(child);
        sprite != nullptr && sprite->getScaleY() == 0.805f)
      divider = sprite;
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(divider->getAnchorPoint(), ov::Vec2(0.5f, 0.0f));
  EXPECT_EQ(divider->getPosition(), ov::Vec2(0.5f * W, 0.0f));
}

// True marks a sheet with frames, false a plain picture. Loading is compared as a whole list, so
// its order counts. For releasing, two textures are merely looked for, which shows that a sheet's
// picture is given back as a step of its own.
TEST(GameSceneSheetsTest, ChoosesTheSheetsOfModeMapAndVehicle) {
  const auto steps = GameSceneSheets::loadSteps({.gameMode = 1, .map = 3, .vehicle = 5});
  const std::vector<GameSceneSheets::Step> expected = {
      {true, "comm_goods.plist"},      {true, "hero.plist"},
      {true, "game_scene_comm.plist"}, {true, "game_scene_not_pk.plist"},
      {true, "map_goods_3.plist"},     {false, "map_bg_3.png"},
      {true, "car_5.plist"},           {false, "rope_5.png"}};
  EXPECT_EQ(steps, expected);
  const auto releases = GameSceneSheets::releaseSteps({.gameMode = 2, .map = 0, .vehicle = 1});
  EXPECT_NE(std::find(releases.begin(), releases.end(),
                      GameSceneSheets::Step{false, "game_scene_pk.png"}),
            releases.end());
  EXPECT_NE(std::find(releases.begin(), releases.end(), GameSceneSheets::Step{false, "car_1.png"}),
            releases.end());
}

}  // namespace
