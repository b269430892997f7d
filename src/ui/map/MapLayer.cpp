// The carousel's own listener comes after the menus, so the back button and the arrows answer
// before a drag does.
#include "ui/map/MapLayer.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "ui/map/MapNode.h"
#include "ui/map/ScrollPage.h"
#include "ui/mode/ScreenBorders.h"
#include "ui/workshop/WorkshopEntry.h"

// Sets up map selection from a background, a menu and a carousel that holds the map cards. The
// carousel and the cards report back through callbacks into this layer: the carousel's only plays
// a click, while a card's passes its map to GameData and goes on to level selection.
MapLayer* MapLayer::create() {
  return ov::create<MapLayer>();
}

bool MapLayer::init() {
  if (!BackKeyLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();

  ov::Sprite* background = ov::Sprite::create("comm_bg.png");
  background->setPosition(window.width / 2, window.height / 2);
  addChild(background, 0);
  ScreenBorders::addTo(this);

  ov::MenuItemSprite* back = addBackButton(kMenuZOrder);
  // The entry shares the back button's parent, so it lies at the menu's z-order too.
  back->getParent()->addChild(WorkshopEntry::create(window));

  carousel_ = ScrollPage::create();
  // The layer cannot work without its carousel, so init fails here, before the pointer is used.
  if (carousel_ == nullptr) return false;
  carousel_->setAnchorPoint(ov::Vec2(0.5f, 0.5f));
  carousel_->setPosition(window.width / 2, window.height / 2);
  carousel_->setSelectCallback([this](int page) { mapCallback(page); });
  addChild(carousel_, kCarouselZOrder);
  for (int map = 0; map < ScrollPage::kPageCount; ++map) {
    MapNode* card = MapNode::create(map);
    // A card that cannot be made is left out, and the loop goes on with the remaining maps.
    if (card == nullptr) continue;
    card->setTouchedCallback([this](MapNode* touched) { mapClickCallback(touched); });
    // The keys start on the map played last.
    if (map == static_cast<int>(GameData::getInstance()->currentMap.getValue()))
      ov::MenuNavigator::markStartTarget(*card);
    carousel_->addItem(card);
  }
  return true;
}

void MapLayer::btnBackCallback() {
  GameData::getInstance()->playSoundEffect("button.wav");
  SceneRouter::replaceWith(Screen::GameModel);
}

// The page number is ignored, so this callback leaves the current map as it is.
void MapLayer::mapCallback(int) {
  GameData::getInstance()->playSoundEffect("button.wav");
}

void MapLayer::mapClickCallback(MapNode* card) {
  GameData* data = GameData::getInstance();
  data->playSoundEffect("button.wav");
  // The map is chosen before the scene changes, because LevelMapLayer reads the current map from
  // GameData in its init.
  data->chooseMap(card->getMapIndex());
  SceneRouter::replaceWith(Screen::Level);
}
