// The decoration sits round the vehicle picture, so its places are fractions of that picture.
#include "ui/store/BuySuccess.h"

#include <string>

#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lib/flash/Flash.h"
#include "lib/text/WQTextManager.h"
#include "ui/TouchShield.h"
#include "ui/store/StoreLayout.h"
#include "ui/store/StoreTags.h"

namespace {

// Builds the celebration in two steps: init makes only the dimmed layer, and initWithImage hangs
// the burst, the vehicle picture and the caption strip on it. Stars are children of the vehicle
// picture and each carries its own flash, so a place is always measured in the parent's size.
// Touch handling lasts from onEnter to onExit, and the end of a claimed touch removes the layer.
constexpr const char* kBurst = "purchase_flash_bg.png";
constexpr const char* kStrip = "purchase_str_bg.png";
constexpr const char* kStripText = "str_purchase_success.png";
// Of the window.
constexpr ov::Vec2 kPictureAt{0.5f, 0.55f};
// The strip's top edge overlaps the picture's lower edge by this share of the strip's height.
constexpr float kStripOverlap = 0.25f;

// Two frames are nested here: the star is placed on the vehicle picture, its flash on the star.
struct Star {
  const char* picture;
  ov::Vec2 at;  // of the vehicle picture
  STAR_TYPE flash;
  float flashSize;
  ov::Vec2 flashAt;  // of the star picture
};
// Fractions below 0 or above 1 put a star outside the picture: at a width of 300, -0.04 is 12
// points left of the left edge and 1.06 is 18 points past the right one.
constexpr Star kStars[] = {
    {"purchase_star_0.png", {-0.04f, 0.86f}, STAR0_BLINK, 1.25f, {0.7f, 0.75f}},
    {"purchase_star_0.png", {1.06f, 0.28f}, STAR1_BLINK, 1.0f, {0.3f, 0.7f}},
    {"purchase_star_1.png", {0.9f, 1.04f}, STAR2_SPIN, 1.5f, {0.5f, 0.5f}},
};

}  // namespace

BuySuccess* BuySuccess::create() {
  return ov::create<BuySuccess>();
}

bool BuySuccess::init() {
  return ov::LayerColor::init(ov::Color4B{0, 0, 0, kDimAlpha});
}

void BuySuccess::initWithImage(int index) {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::Sprite* burst = ov::Sprite::createWithSpriteFrameName(kBurst);
  burst->setPosition(window.width / 2.0f, window.height / 2.0f);
  // A full turn per round ends at the angle it began with, so the loop shows no seam.
  burst->runAction(ov::RepeatForever::create(ov::RotateBy::create(kBurstTurnSeconds, 360.0f)));
  addChild(burst, kBuySuccessBurstZOrder);

  ov::Sprite* picture =
      ov::Sprite::createWithSpriteFrameName("buy_success_" + std::to_string(index) + ".png");
  const ov::Vec2 pictureAt = fractionOf(window, kPictureAt);
  picture->setPosition(pictureAt);
  addChild(picture, kBuySuccessPictureZOrder);

  const std::string stripText = WQTextManager::getInstance()->getLocalImg(kStripText);
  ov::Sprite* strip = ov::Sprite::createWithSpriteFrameName(kStrip);
  const float stripHeight = strip->getContentSize().height;
  // The picture is positioned by its centre, so half its height leads down to the lower edge.
  const float pictureBottom = pictureAt.y - picture->getContentSize().height / 2.0f;
  // The strip is centred too, so half its height less the overlap is the way down. With the
  // picture's edge at 200 and a strip 40 high, the centre lands at 190 and the strip's top at 210,
  // covering 10 points, a quarter of the strip.
  strip->setPosition(pictureAt.x, pictureBottom - stripHeight * (0.5f - kStripOverlap));
  ov::Sprite* caption = ov::Sprite::createWithSpriteFrameName(stripText);
  caption->setPosition(fractionOf(strip->getContentSize(), {0.5f, 0.5f}));
  strip->addChild(caption);
  addChild(strip, kBuySuccessStripZOrder);

  for (const Star& star : kStars) {
    ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(star.picture);
    // Measured on the vehicle picture because the star becomes its child below; a larger picture
    // spreads the stars with it.
    sprite->setPosition(fractionOf(picture->getContentSize(), star.at));
    Flash* flash = Flash::create();
    flash->setType(star.flash);
    flash->setSize(star.flashSize);
    flash->setPosition(fractionOf(sprite->getContentSize(), star.flashAt));
    sprite->addChild(flash);
    picture->addChild(sprite);
  }
}

void BuySuccess::onEnter() {
  ov::LayerColor::onEnter();
  ov::EventListenerTouchOneByOne* listener =
      TouchShield::listen(this, [](ov::Touch*, ov::Event*) { return true; });
  // Removal is the last thing done here, so the handler uses nothing of the layer after its parent
  // has let go.
  listener->onTouchEnded = [this](ov::Touch*, ov::Event*) { removeFromParentAndCleanup(true); };
}

void BuySuccess::onExit() {
  // Takes back what onEnter registered, so each stay on stage has just one listener.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  ov::LayerColor::onExit();
}
