// The hook world with a player in it: the generated hero, vehicle, goods and game scene sheets,
// and a play field of the test's own that answers the player's catch tests from a list of items
// and records the explosions and the emptied-field switch.
#pragma once

#include <vector>

#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/hook/HookTestWorld.h"
#include "game/player/Player.h"
#include "game/player/PlayerField.h"

namespace playertest {

struct Blast {
  bool destroying;
  float x;
  float y;
};

// Answers like the play field: the first listed item lying on the field that the rectangle, in
// whole points, touches.
class TestField final : public PlayerField {
 public:
  ItemCatch* checkItemCollision(const ov::Rect& rect) override {
    ++catchTests;
    for (const ov::RefPtr<ItemCatch>& item : items) {
      if (item->onMap &&
          item->checkCollision(static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y),
                               static_cast<int>(rect.size.width),
                               static_cast<int>(rect.size.height))) {
        return item.get();
      }
    }
    return nullptr;
  }
  void addABomb(bool destroying, float x, float y) override {
    blasts.push_back({destroying, x, y});
  }
  void gotoCheckGoodsInGameScene() override { checkGoods = true; }
  void doNotCheckGoodsInGameScene() override { checkGoods = false; }

  std::vector<ov::RefPtr<ItemCatch>> items;
  std::vector<Blast> blasts;
  int catchTests = 0;
  bool checkGoods = true;
};

class PlayerTestWorld : public hooktest::HookTestWorld {
 protected:
  void SetUp() override {
    HookTestWorld::SetUp();
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    for (const char* sheet : {"hero.plist", "car_0.plist", "comm_goods.plist", "map_goods_0.plist",
                              "map_goods_1.plist", "game_scene_comm.plist"}) {
      ASSERT_TRUE(frames->addSpriteFramesWithFile(sheet)) << sheet;
    }
  }

  // A player of the vehicle (also equipped, as the play field builds them) at (x, y), playing
  // on the test field; not yet on the stage.
  Player* makePlayer(int vehicle, float x = 568.0f, float y = 534.4f) {
    data()->equiptWeaponByIndex(vehicle);
    Player* player = Player::create();
    player->setField(&field);
    player->setPlayerIndex(vehicle);
    player->setTouchRect(0, 0, 1136, 480);
    player->setPosition(x, y);
    return player;
  }

  // makePlayer on the scene, its hooks' claws placed straight down at their rest length.
  Player* addPlayer(int vehicle, float x = 568.0f, float y = 534.4f) {
    Player* player = makePlayer(vehicle, x, y);
    scene->addChild(player, 1);
    steps(1, 0.0f);
    return player;
  }

  // Puts a listed item right under the claw of the hook, where its first step out will touch it.
  ov::RefPtr<ItemCatch> itemUnderClaw(const Hook* hook, int kind, int value, int weight,
                                      int index = 0) {
    const ov::Vec2 claw = hook->getHookPoint();
    ov::RefPtr<ItemCatch> item = addItem(claw.x, claw.y - 5.0f, kind, value, weight, index);
    field.items.push_back(item);
    return item;
  }

  // A tap at (x, y) in world points; what the player answered.
  static bool tap(Player* player, float x, float y) {
    ov::Touch touch(0, ov::Vec2(x, y));
    return player->onTouchHandler(&touch);
  }

  TestField field;
};

}  // namespace playertest
