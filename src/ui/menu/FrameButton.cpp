// Both faces come from the sprite-frame cache; an empty face keeps the button's place.
#include "ui/menu/FrameButton.h"

#include <utility>

#include "engine/render/Sprite.h"

ov::MenuItemSprite* FrameButton::create(const std::string& normalFrame,
                                        const std::string& pressedFrame,
                                        ov::MenuItem::Callback callback) {
  return ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(normalFrame),
                                    ov::Sprite::createWithSpriteFrameName(pressedFrame),
                                    std::move(callback));
}
