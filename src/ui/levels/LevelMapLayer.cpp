// The menu draws above the grid, so the back and store buttons take their touches before a
// drag of the pages does.
#include "ui/levels/LevelMapLayer.h"

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemSprite.h"
#include "engine/ui/MenuNavigator.h"
#include "game/SceneRouter.h"
#include "lib/text/WQTextManager.h"
#include "ui/levels/LevelButton.h"
#include "ui/levels/StoreView.h"
#include "ui/menu/FrameButton.h"
#include "ui/mode/ScreenBorders.h"

namespace {

// The name on the plate, localised, by map.
constexpr const char* kMapNames[] = {"str_map_name_0.png", "str_map_name_1.png",
                                     "str_map_name_2.png", "str_map_name_3.png"};

}  // namespace

LevelMapLayer* LevelMapLayer::create() {
  return ov::create<LevelMapLayer>();
}

bool LevelMapLayer::init() {
  if (!BackKeyLayer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  GameData* data = GameData::getInstance();
  int map = static_cast<int>(data->currentMap.getValue());
  // A stored map out of range falls back to map 0 before the value indexes kMapNames and goes to
  // the buttons.
  if (map < 0 || map >= kMapCount) map = 0;
  WQTextManager* texts = WQTextManager::getInstance();

  ScreenBorders::addTo(this);

  ov::MenuItemSprite* back = addBackButton(kMenuZOrder);
  ov::MenuItemSprite* store = FrameButton::create("btn_store_nor.png", "btn_store_dow.png",
                                                  [this](ov::Ref*) { storeCallback(); });
  const ov::Size storeSize = store->getContentSize();
  ov::Sprite* storeLabel =
      ov::Sprite::createWithSpriteFrameName(texts->getLocalImg("str_store.png"));
  storeLabel->setPosition(storeSize.width / 2, storeSize.height / 2);
  store->addChild(storeLabel);
  // Level with the back button, as far in from the right edge.
  store->setPosition(window.width - 0.75f * storeSize.width, back->getPositionY());
  // The store button gets the same parent as the back button, so the back button's y could be used
  // for it unchanged and both belong to one menu.
  back->getParent()->addChild(store);

  ov::Sprite* plate = ov::Sprite::createWithSpriteFrameName("map_name_bg.png");
  const ov::Size plateSize = plate->getContentSize();
  // The plate's centre lies 0.375 of its height below the top edge: for a plate 100 high that is
  // 37.5, so its upper 12.5 reach beyond the screen.
  plate->setPosition(window.width / 2, window.height - 0.375f * plateSize.height);
  ov::Sprite* name = ov::Sprite::createWithSpriteFrameName(texts->getLocalImg(kMapNames[map]));
  const ov::Size nameSize = name->getContentSize();
  name->setPosition(plateSize.width / 2 + 0.05f * nameSize.width,
                    plateSize.height / 2 - 0.225f * nameSize.height);
  plate->addChild(name);
  addChild(plate, kNamePlateZOrder);

  grid_ = StoreView::create(kLevelsPerPage, kLevelsPerMap);
  if (grid_ == nullptr) return false;
  // The size must be set before the first addItem, which spaces the pages by the view's width.
  grid_->setViewSize(window);
  grid_->setPosition(0.0f, 0.0f);
  // The grid opens on its first page, whatever the progress. The keys start on the newest level
  // that can be played on the page shown.
  LevelButton* newestOnPage = nullptr;
  for (int level = 0; level < kLevelsPerMap; ++level) {
    LevelButton* button = LevelButton::create();
    if (button == nullptr) continue;
    button->setLevelButton(level, map);
    button->setTouchedCallback([this](LevelButton* touched) { levelSelectCallback(touched); });
    grid_->addItem(button);
    if (button->isOpen()) newestOnPage = button;
    // A page ends at the last level or where the next level falls on another page: with 12 to a
    // page, level 11 is on page 1 and level 12 on page 2, so marks are made after levels 11 and
    // 22.
    const bool pageEnds =
        level + 1 == kLevelsPerMap || grid_->pageOf(level + 1) != grid_->pageOf(level);
    if (pageEnds && newestOnPage != nullptr) {
      ov::MenuNavigator::markStartTarget(*newestOnPage);
      // Cleared so that a following page with only locked levels gets no start target, instead of
      // marking this page's button again.
      newestOnPage = nullptr;
    }
  }
  // Added last but at z-order 0, so the grid still lies under the menu at 9 and the plate at 10.
  addChild(grid_, 0);
  return true;
}

void LevelMapLayer::btnBackCallback() {
  SceneRouter::replaceWith(Screen::Map);
}

void LevelMapLayer::storeCallback() {
  // The store is pushed, not swapped in as the other screens are, so this scene stays alive
  // beneath it.
  SceneRouter::pushStore(ENTER_STORE_FROM_LEVEL);
}

void LevelMapLayer::levelSelectCallback(LevelButton* button) {
  if (button == nullptr) return;
  GameData* data = GameData::getInstance();
  data->playSoundEffect("button2.wav");
  // The index counts from 0 within the map, so the button showing 6 passes 5. It is handed over
  // before the scene changes, so the choice is made by the time the game screen is requested.
  data->chooseLevel(button->getCurLevelIndex());
  SceneRouter::replaceWith(Screen::Game);
}
