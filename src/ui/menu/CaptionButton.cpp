// The caption is a child of the button, so it follows the button's scale and its pressed face.
#include "ui/menu/CaptionButton.h"

#include <utility>

#include "engine/ui/LabelBMFont.h"
#include "lib/text/WQTextManager.h"
#include "ui/menu/FrameButton.h"

// Builds a finished button by layering a caption and two star flashes on a plain two-frame button.
// corners prepares the flash array that create expects, so callers choose types and sizes but not
// places. A caption that cannot be made is left out, and the button still works.
ov::MenuItemSprite* CaptionButton::create(const char* captionKey, ov::Vec2 captionAt,
                                          const std::array<StarFlashSpot, 2>& flashes,
                                          ov::MenuItem::Callback callback) {
  ov::MenuItemSprite* button =
      FrameButton::create("btn_nor.png", "btn_dow.png", std::move(callback));
  if (button == nullptr) return nullptr;
  const ov::Size size = button->getContentSize();
  ov::LabelBMFont* caption =
      ov::LabelBMFont::create(WQTextManager::getInstance()->getStringByName(captionKey),
                              "btnFont.fnt", ov::TextHAlignment::Left);
  if (caption != nullptr) {
    // Child positions start at the button's lower left corner: 0.5 of a 300-point width is 150.
    caption->setPosition(size.width * captionAt.x, size.height * captionAt.y);
    button->addChild(caption);
  }
  StarFlashes::addTo(button, flashes);
  return button;
}

std::array<StarFlashSpot, 2> CaptionButton::corners(STAR_TYPE first, float firstSize,
                                                    STAR_TYPE second, float secondSize) {
  // The order matters: the first type and size go to kFirstFlashAt.
  return {StarFlashSpot{first, firstSize, kFirstFlashAt},
          StarFlashSpot{second, secondSize, kSecondFlashAt}};
}
