/*
 * Builds a menu item from the pictures of its look and hangs the caption on it as a tagged child.
 * The tag ties the two methods together: create() writes the first caption through setCaption(),
 * and a later call finds the old label by its tag and replaces it.
 */
#include "ui/workshop/ToolButton.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "lib/text/WQTextManager.h"

namespace {

constexpr const char* kCaptionFont = "btnFont.fnt";
constexpr int kCaptionTag = 7001;
constexpr float kCaptionMargin = 16.0f;
constexpr float kLargestCaptionScale = 0.7f;

struct Faces {
  const char* normal;
  const char* pressed;
  const char* disabled;
};

// By Look.
constexpr Faces kFaces[] = {
    {"ws_tool_nor.png", "ws_tool_dow.png", "ws_tool_off.png"},
    {"ws_play_nor.png", "ws_play_dow.png", "ws_tool_off.png"},
    {"ws_key_nor.png", "ws_key_dow.png", "ws_key_off.png"},
};

}  // namespace

ov::MenuItemSprite* ToolButton::create(const char* textKey, ov::MenuItem::Callback callback,
                                       Look look) {
  // The look's number is the index, so kFaces has to keep the order of the enum.
  const Faces& faces = kFaces[static_cast<std::size_t>(look)];
  ov::MenuItemSprite* button =
      ov::MenuItemSprite::create(ov::Sprite::createWithSpriteFrameName(faces.normal),
                                 ov::Sprite::createWithSpriteFrameName(faces.pressed),
                                 ov::Sprite::createWithSpriteFrameName(faces.disabled),
                                 [callback = std::move(callback)](ov::Ref* sender) {
                                   GameData::getInstance()->playSoundEffect("button.wav");
                                   // A button made with an empty callback still clicks.
                                   if (callback) callback(sender);
                                 });
  setCaption(button, WQTextManager::getInstance()->getStringByName(textKey));
  return button;
}

void ToolButton::setCaption(ov::MenuItemSprite* button, const std::string& text) {
  if (ov::Node* old = button->getChildByTag(kCaptionTag)) button->removeChild(old, true);
  ov::LabelBMFont* caption = ov::LabelBMFont::create(text, kCaptionFont);
  const ov::Size size = button->getContentSize();
  const float width = caption->getContentSize().width;
  // Long captions shrink to the plaque and short ones stop at 0.7: on a plaque 116 wide, a text
  // 200 wide gets 100 / 200 = 0.5 and one 50 wide gets 0.7. Zero width skips the division.
  caption->setScale(
      width > 0.0f ? std::min(kLargestCaptionScale, (size.width - kCaptionMargin) / width) : 1.0f);
  caption->setPosition(0.5f * size.width, 0.55f * size.height);
  caption->setTag(kCaptionTag);
  button->addChild(caption, 1);
}
