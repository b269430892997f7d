// The inset is measured in the button's own size, so the corner gap grows with the picture.
#include "ui/menu/BackButton.h"

#include <utility>

#include "engine/scene/Director.h"
#include "ui/menu/FrameButton.h"

namespace {

constexpr float kCornerInset = 0.75f;

}  // namespace

ov::MenuItemSprite* BackButton::create(ov::MenuItem::Callback callback) {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::MenuItemSprite* back =
      FrameButton::create("btn_back_normal.png", "btn_back_down.png", std::move(callback));
  const ov::Size size = back->getContentSize();
  back->setPosition(kCornerInset * size.width, window.height - kCornerInset * size.height);
  return back;
}
