// A store opened the way the menu opens it: the common and menu sheets in the caches, a screen
// beneath, the store scene pushed over it. Taps go to the middle of a node on screen, the back key
// is released as the desktop delivers it, and the platform's answers can be set per test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/StoreScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "platform/PlatformBridge.h"
#include "support/DataFixture.h"
#include "support/TouchInput.h"
#include "ui/WQExitableTags.h"
#include "ui/store/ItemInfoPanel.h"
#include "ui/store/StoreLayer.h"

namespace storetest {

class StoreFixture : public ovtest::DataFixture {
 protected:
  void TearDown() override {
    PlatformBridge::setDesktopSide({});
    DataFixture::TearDown();
  }

  // The platform answers isShowStore with `offered` and notes every purchase it is asked for.
  void platformSellsGoldPacks(bool offered) {
    PlatformBridge::setDesktopSide(
        [this, offered](BridgeCall call, const BridgeArgs& args) -> BridgeResult {
          if (call == BridgeCall::IsShowStore) return BridgeValue{offered};
          if (call == BridgeCall::PurchaseItemByIndex && !args.empty()) {
            purchasesAsked.push_back(std::get<int>(args.front()));
            return BridgeValue{BridgeNull{}};
          }
          return std::nullopt;
        });
  }

  // The menu beneath, then the store pushed over it; returns the store screen once on stage.
  StoreLayer* openStore(FROM_WHERE_RNTER_STORE from = ENTER_STORE_FROM_MENU) {
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("comm.plist");
    frames->addSpriteFramesWithFile("menu_scene.plist");
    beneath = runEmptyScene();
    store = StoreScene::create();
    store->gotoStore(from);
    ov::Director::getInstance()->pushScene(store);
    steps(1);
    return storeLayer();
  }

  StoreLayer* storeLayer() const {
    for (ov::Node* child : store->getChildren()) {
      if (auto* layer = dynamic_cast<StoreLayer*>(child)) return layer;
    }
    return nullptr;
  }

  static ov::EventDispatcher* dispatcher() {
    return ov::Director::getInstance()->getEventDispatcher();
  }
  // The middle of the node's content box on screen (its origin for a box of no size).
  static ov::Vec2 centreOf(const ov::Node* node) {
    const ov::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
  }
  static void tap(ov::Vec2 where) { ovtest::tapAt(where); }
  static void tap(const ov::Node* node) { tap(centreOf(node)); }
  static void drag(ov::Vec2 from, ov::Vec2 to) {
    dispatcher()->touchBegan(1, from);
    dispatcher()->touchMoved(1, to);
    dispatcher()->touchEnded(1, to);
  }
  static void pressBack() { dispatcher()->keyReleased(ov::KeyCode::Back); }

  // The panel over the running scene, or null.
  static ItemInfoPanel* openPanel() {
    return dynamic_cast<ItemInfoPanel*>(runningScene()->getChildByTag(EXITABLE_LAYER_TAG));
  }

  // The panel grows for half a second before its buttons can be hit where they are drawn.
  static constexpr int kPanelGrowFrames = 31;
  static constexpr int kPanelQuitFrames = 31;

  ov::Scene* beneath = nullptr;
  StoreScene* store = nullptr;
  std::vector<int> purchasesAsked;
};

}  // namespace storetest
