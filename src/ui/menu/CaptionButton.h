// The large golden button of the menu and the info panels: "btn_nor.png" with a localised
// caption in the button font and two star flashes on its corners.
#pragma once

#include <array>

#include "engine/ui/MenuItemSprite.h"
#include "ui/menu/StarFlashes.h"

class CaptionButton {
 public:
  // Where the two corner flashes sit, as fractions of the button picture.
  static constexpr ov::Vec2 kFirstFlashAt{0.0646259f, 0.6991870f};
  static constexpr ov::Vec2 kSecondFlashAt{0.9285714f, 0.6097561f};

  CaptionButton() = delete;

  // The button with the text of captionKey centred at captionAt (fractions of the picture) and
  // flashes of the given types and sizes at the two corners; runs callback on a tap.
  static ov::MenuItemSprite* create(const char* captionKey, ov::Vec2 captionAt,
                                    const std::array<StarFlashSpot, 2>& flashes,
                                    ov::MenuItem::Callback callback);
  // The two corner spots for the given types and sizes.
  static std::array<StarFlashSpot, 2> corners(STAR_TYPE first, float firstSize, STAR_TYPE second,
                                              float secondSize);
};
