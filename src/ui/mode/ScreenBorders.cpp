// One row per corner: its frame, its corner (also its anchor) and its stars.
#include "ui/mode/ScreenBorders.h"

#include <array>
#include <span>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/menu/StarFlashes.h"

namespace {

// Places one picture in each corner of the window and decorates it with stars. Each table row
// joins a frame name, a corner and a view of a star table, and addTo turns the rows into sprites
// on the given screen. The rows only view the star tables, so those must live as long as the
// border table does.
struct Border {
  const char* frame;
  ov::Vec2 corner;
  std::span<const StarFlashSpot> flashes;
};

constexpr StarFlashSpot kLeftUpFlashes[] = {{STAR0_BLINK, 1.25f, {0.1172f, 0.7111f}}};
constexpr StarFlashSpot kLeftDownFlashes[] = {{STAR1_BLINK, 0.75f, {0.3932f, 0.1044f}},
                                              {STAR2_SPIN, 0.5f, {0.6239f, 0.0989f}}};
constexpr StarFlashSpot kRightDownFlashes[] = {{STAR0_SPIN, 0.5f, {0.4600f, 0.2278f}},
                                               {STAR0_BLINK, 1.25f, {0.7991f, 0.3291f}}};
constexpr StarFlashSpot kRightUpFlashes[] = {{STAR0_BLINK, 1.0f, {0.9229f, 0.7018f}},
                                             {STAR2_BLINK, 0.75f, {0.2171f, 0.7719f}}};

// The corner serves as both anchor and window fraction, which keeps each picture inside the window
// at any size. For {1, 1} on 1024 x 768, the sprite's upper right corner lands on (1024, 768).
constexpr Border kBorders[] = {
    {"border_left_up.png", {0.0f, 1.0f}, kLeftUpFlashes},
    {"border_left_down.png", {0.0f, 0.0f}, kLeftDownFlashes},
    {"border_right_down.png", {1.0f, 0.0f}, kRightDownFlashes},
    {"border_right_up.png", {1.0f, 1.0f}, kRightUpFlashes},
};

}  // namespace

// The screen must not be null.
void ScreenBorders::addTo(ov::Node* screen) {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  for (const Border& border : kBorders) {
    ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(border.frame);
    sprite->setAnchorPoint(border.corner);
    sprite->setPosition(window.width * border.corner.x, window.height * border.corner.y);
    StarFlashes::addTo(sprite, border.flashes);
    screen->addChild(sprite, kZOrder);
  }
}
