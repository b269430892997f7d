// The panel that asked for a new menu leaves with the old one; where it stood is kept here until
// the new menu enters and opens it again.
#include "ui/menu/MenuOptionsLayer.h"

#include <optional>
#include <utility>

#include "data/GameData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "game/SceneRouter.h"
#include "ui/options/OptionsButton.h"
#include "ui/options/OptionsPanel.h"

namespace {

// Puts the options button on the menu and carries the panel's place across a rebuild of the menu.
// The opener's rebuild function replaces the scene and stores the page and focus in a static slot,
// which outlives both layers. The new layer's onEnter takes the slot's content and opens the panel
// there.
struct Reopen {
  OptionsPanel::Page page;
  OptionsPanel::Control focus;
};

std::optional<Reopen>& pendingReopen() {
  static std::optional<Reopen> pending;
  return pending;
}

OptionsPanel::Opener menuOpener() {
  return {.cover = nullptr, .rebuildScreen = [](OptionsPanel& panel) {
            // The place is stored only if the replacement was accepted; otherwise a later visit to
            // the menu would open a panel unasked.
            if (SceneRouter::replaceWith(Screen::Menu)) {
              pendingReopen() = Reopen{panel.page(), panel.focus()};
            }
          }};
}

}  // namespace

MenuOptionsLayer* MenuOptionsLayer::create() {
  return ov::create<MenuOptionsLayer>();
}

bool MenuOptionsLayer::init() {
  if (!Layer::init()) return false;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  addChild(menu);
  ov::MenuItemSprite* gear = OptionsButton::create([this](ov::Ref*) { optionsCallback(); });
  gear->setPosition(window.width * kButtonX, window.height * kButtonY);
  menu->addChild(gear);
  return true;
}

void MenuOptionsLayer::onEnter() {
  Layer::onEnter();
  // Taking the value also empties the slot, so the panel reopens once and the next ordinary entry
  // opens nothing.
  const std::optional<Reopen> reopen = std::exchange(pendingReopen(), std::nullopt);
  if (reopen) {
    OptionsPanel::open(menuOpener(), false, reopen->page, reopen->focus,
                       dynamic_cast<ov::Scene*>(getParent()));
  }
}

void MenuOptionsLayer::optionsCallback() {
  GameData::getInstance()->playSoundEffect("button2.wav");
  OptionsPanel::open(menuOpener(), true);
}
