// One picture pair for both places, so the player knows it wherever it shows.
#include "ui/options/OptionsButton.h"

#include <utility>

#include "ui/menu/FrameButton.h"

ov::MenuItemSprite* OptionsButton::create(ov::MenuItem::Callback callback) {
  return FrameButton::create("btn_options_nor.png", "btn_options_dow.png", std::move(callback));
}
