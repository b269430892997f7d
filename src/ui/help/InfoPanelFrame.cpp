// The board is the panel's only direct child besides the dimming, so it scales with the panel.
#include "ui/help/InfoPanelFrame.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuNavigator.h"
#include "lib/text/WQTextManager.h"
#include "ui/WQExitableLayer.h"
#include "ui/WQExitableTags.h"
#include "ui/menu/CaptionButton.h"

// Builds the common parts of a panel in static steps that keep no state between calls. addBoard
// comes first, because the texts, the menu and the back button become children of the board it
// returns and are placed from that board's content size. open is a separate last step that puts a
// finished panel into the running scene.
ov::Sprite* InfoPanelFrame::addBoard(WQExitableLayer* panel) {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Sprite* board = ov::Sprite::createWithSpriteFrameName("info_panel.png");
  board->setPosition(window.width / 2, window.height / 2);
  panel->addChild(board);
  return board;
}

void InfoPanelFrame::addLines(ov::Sprite* board, std::span<const InfoPanelLine> lines) {
  WQTextManager* texts = WQTextManager::getInstance();
  for (const InfoPanelLine& line : lines) addText(board, texts->getStringByName(line.key), line.y);
}

void InfoPanelFrame::addText(ov::Sprite* board, const std::string& text, float y) {
  const ov::Size size = board->getContentSize();
  ov::LabelBMFont* label = ov::LabelBMFont::create(text, "info_font.fnt", ov::TextHAlignment::Left);
  // The fraction counts up from the board's lower edge: 0.6 on a board 500 high puts the line at
  // 300.
  label->setPosition(size.width / 2, size.height * y);
  board->addChild(label);
}

ov::Menu* InfoPanelFrame::addMenuWithBackButton(ov::Sprite* board, ov::MenuItem::Callback onBack) {
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  board->addChild(menu);
  ov::MenuItemSprite* back = CaptionButton::create(
      "commbtn_back", {0.5f, 0.5f}, CaptionButton::corners(STAR0_BLINK, 1.0f, STAR0_BLINK, 1.0f),
      std::move(onBack));
  // The height is measured in button heights, not board heights: a button 100 high sits at 48,
  // however tall the board is.
  back->setPosition(board->getContentSize().width / 2, 0.48f * back->getContentSize().height);
  ov::MenuNavigator::markStartTarget(*back);
  menu->addChild(back);
  return menu;
}

void InfoPanelFrame::open(WQExitableLayer* panel) {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (panel == nullptr || scene == nullptr) return;
  // The panel is attached before onShow, so it is already part of the scene when its show begins.
  scene->addChild(panel, kExitableLayerZOrder, EXITABLE_LAYER_TAG);
  panel->onShow();
}
