// Co-operative mode: on every vehicle each miner and his vehicle stand clear of the top bar's
// boxes (the left one stands under the coin counter, the right one under the jewel counter), so
// the counters stay readable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bars/GameTopLayer.h"
#include "game/player/Hero.h"
#include "game/player/Player.h"
#include "game/scene/GameSceneFixture.h"
#include "support/PictureCover.h"

namespace {

constexpr int kVehicleCount = 6;
constexpr int kCoOperative = 1;

class CoopMinersClearanceTest : public scenetest::GameSceneFixture,
                                public ::testing::WithParamInterface<int> {};

// Every sprite under the node, the node included.
void collectSprites(ov::Node* node, std::vector<ov::Sprite*>& sprites) {
  if (auto* sprite = dynamic_cast<ov::Sprite*>(node)) sprites.push_back(sprite);
  for (ov::Node* child : node->getChildren()) collectSprites(child, sprites);
}

TEST_P(CoopMinersClearanceTest, EachMinerAndHisVehicleStandClearOfTheTopBarsBoxes) {
  GameScene* scene = playLevel(kCoOperative, 0, 0, GetParam());
  const ovtest::SheetPixels pixels({"game_scene_comm.png", "game_scene_not_pk.png",
                                    "game_scene_pk.png", "hero.png",
                                    "car_" + std::to_string(GetParam()) + ".png"});
  const std::vector<ov::Sprite*> boxes =
      ovtest::spritesShowing(scene->getTopLayer(), "top_target_bg.png");
  ASSERT_FALSE(boxes.empty());
  ASSERT_EQ(field()->getPlayers().size(), 2u);
  for (const auto& player : field()->getPlayers()) {
    std::vector<ov::Sprite*> parts;
    collectSprites(player.get(), parts);
    ASSERT_TRUE(pixels.holds(*player->getHero()->getSprite()));
    for (ov::Sprite* part : parts) {
      for (ov::Sprite* box : boxes) {
        ov::Vec2 at;
        EXPECT_FALSE(pixels.coverTheSamePoint(*part, *box, &at))
            << "vehicle " << GetParam() << ": the player at " << player->getPositionX()
            << " covers a box at " << at.x << ", " << at.y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, CoopMinersClearanceTest, ::testing::Range(0, kVehicleCount));

}  // namespace
