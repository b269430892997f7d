#include "ui/workshop/WorkshopEntry.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "game/SceneRouter.h"
#include "lib/text/WQTextManager.h"

namespace {

// Three quarters of the picture in from the window's upper right corner, as the store button
// stands on level selection, which keeps its face clear of the corner ornament; the caption
// beside the pickaxe as fractions of the picture.
constexpr float kInFromCorner = 0.75f;
constexpr float kCaptionX = 0.6f, kCaptionY = 0.56f, kCaptionWidth = 100.0f;

}  // namespace

ov::MenuItemSprite* WorkshopEntry::create(const ov::Size& window) {
  ov::MenuItemSprite* entry = ov::MenuItemSprite::create(
      ov::Sprite::createWithSpriteFrameName("ws_entry_nor.png"),
      ov::Sprite::createWithSpriteFrameName("ws_entry_dow.png"), [](ov::Ref*) {
        GameData::getInstance()->playSoundEffect("button.wav");
        SceneRouter::replaceWith(Screen::Workshop);
      });
  const ov::Size picture = entry->getContentSize();
  entry->setPosition(window.width - kInFromCorner * picture.width,
                     window.height - kInFromCorner * picture.height);
  ov::LabelBMFont* caption = ov::LabelBMFont::create(
      WQTextManager::getInstance()->getStringByName("workshop_entry"), "btnFont.fnt");
  const float width = caption->getContentSize().width;
  caption->setScale(width > 0.0f ? std::min(0.8f, kCaptionWidth / width) : 1.0f);
  caption->setPosition(kCaptionX * picture.width, kCaptionY * picture.height);
  entry->addChild(caption);
  return entry;
}
