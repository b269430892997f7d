// Nothing is shown here; the menu at the origin is all it holds.
#include "ui/menu/MenuTopLayer.h"

#include "engine/ui/Menu.h"

MenuTopLayer* MenuTopLayer::create() {
  return ov::create<MenuTopLayer>();
}

bool MenuTopLayer::init() {
  if (!Layer::init()) return false;
  ov::Menu* menu = ov::Menu::create();
  menu->setPosition(0.0f, 0.0f);
  addChild(menu);
  return true;
}
