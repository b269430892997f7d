// Decorations are children of the face picture, placed in its own coordinates, so they keep
// their places on the pressed face too (both faces share one size).
#include "ui/levels/LevelButton.h"

#include <algorithm>

#include "data/GameData.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/LabelAtlas.h"
#include "lib/tools/WQTools.h"

namespace {

// Builds the face of one level and follows one touch on it. setLevelButton reads the progress and
// the score from GameData and leaves either a locked picture or a number with its pass sign and
// stars. The touch handlers work as a pair: onTouchBeganHandler sets touched_ when an open button
// is hit, and onTouchEndHandler does nothing unless it is set. The two face frames are kept in
// members so that the handlers can swap them without a new lookup.
constexpr const char* kDigits = "level_nums.png";
constexpr float kNumberScale = 0.75f;

struct Star {
  const char* frame;
  ov::Vec2 at;  // fraction of the button picture
};

// The middle star is the other picture.
constexpr Star kStars[] = {
    {"level_star_1.png", {49.0f / 171, 47.0f / 161}},
    {"level_star_0.png", {84.0f / 171, 51.0f / 161}},
    {"level_star_1.png", {116.0f / 171, 47.0f / 161}},
};

// Measures the digit picture in pixels, so the layout of the number and the pass sign follows the
// picture. A picture that cannot be loaded gives a default Size.
ov::Size digitImageSize() {
  ov::Texture* atlas = ov::TextureCache::getInstance()->addImage(kDigits);
  if (atlas == nullptr) return {};
  return ov::Size(static_cast<float>(atlas->getPixelsWide()),
                  static_cast<float>(atlas->getPixelsHigh()));
}

}  // namespace

LevelButton* LevelButton::create() {
  return ov::create<LevelButton>();
}

bool LevelButton::init() {
  return Node::init();
}

// Counts the thresholds reached, which equals the stars because the list rises: 60 reaches only 21
// and earns one star, 61 earns two and 90 earns three.
int LevelButton::starsForScore(unsigned score) {
  return static_cast<int>(
      std::count_if(std::begin(kStarThresholds), std::end(kStarThresholds),
                    [score](int threshold) { return score >= static_cast<unsigned>(threshold); }));
}

void LevelButton::setLevelButton(int levelIndex, int mapIndex) {
  levelIndex_ = levelIndex;
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  normalFrame_ = frames->getSpriteFrameByName("btn_level_nor.png");
  pressedFrame_ = frames->getSpriteFrameByName("btn_level_dow.png");
  if (picture_ != nullptr) picture_->removeFromParent();
  picture_ = ov::Sprite::createWithSpriteFrame(normalFrame_.get());
  addChild(picture_);
  const ov::Size button = picture_->getContentSize();
  // The area is centred on the node's origin: a picture 171 wide takes touches from -85.5 to 85.5.
  tapArea_ = ov::Rect(-button.width / 2, -button.height / 2, button.width, button.height);

  const GameData* data = GameData::getInstance();
  const int map = std::clamp(mapIndex, 0, kMapCount - 1);
  // The progress is the highest open index: at 3, levels 0 to 3 are open and level 4 is locked.
  if (data->mapProgress[map] < levelIndex) {
    open_ = false;
    picture_->setSpriteFrame("btn_level_dis.png");
    ov::Sprite* lock = ov::Sprite::createWithSpriteFrameName("level_lock.png");
    lock->setPosition(button.width / 2, button.height / 2);
    picture_->addChild(lock);
    return;
  }

  const ov::Size digits = digitImageSize();
  // The scores of all maps share one flat array: with 23 levels to a map, level 5 of map 2 is slot
  // 2 * 23 + 5 = 51. A slot outside the array counts as score 0.
  const int slot = map * kLevelsPerMap + levelIndex;
  const unsigned score =
      slot >= 0 && slot < kLevelScoreSlots ? data->levelScore[slot].getValue() : 0u;
  starCount_ = starsForScore(score);
  if (starCount_ > 0) {
    ov::Sprite* pass = ov::Sprite::createWithSpriteFrameName("level_pass_sign.png");
    pass->setPosition(button.width / 2, button.height / 2 + digits.height * 0.125f);
    picture_->addChild(pass);
  }
  for (int i = 0; i < starCount_; ++i) {
    ov::Sprite* star = ov::Sprite::createWithSpriteFrameName(kStars[i].frame);
    star->setPosition(button.width * kStars[i].at.x, button.height * kStars[i].at.y);
    picture_->addChild(star);
  }

  // The digits stand in one row of ten starting at '0', so a picture 300 wide has cells of 30.
  const float cell = digits.width / 10;
  ov::LabelAtlas* number =
      ov::LabelAtlas::create(WQTools::wqIntToStr(levelIndex + 1), kDigits, static_cast<int>(cell),
                             static_cast<int>(digits.height), '0');
  number->setAnchorPoint(ov::Vec2(0.5f, 0.5f));
  number->setScale(kNumberScale);
  number->setPosition(button.width / 2 - 0.095f * cell, button.height / 2 + 0.275f * digits.height);
  picture_->addChild(number);
}

bool LevelButton::onTouchBeganHandler(ov::Touch* touch) {
  if (!open_) return false;
  // The touch is converted into the button's own space, so the area stays right while the pages
  // move.
  if (!tapArea_.containsPoint(convertTouchToNodeSpace(touch))) return false;
  if (pressedFrame_) picture_->setSpriteFrame(pressedFrame_.get());
  touched_ = true;
  return true;
}

bool LevelButton::onTouchEndHandler(bool accept) {
  if (!touched_) return false;
  if (normalFrame_) picture_->setSpriteFrame(normalFrame_.get());
  // Cleared before the callback runs, so the callback already finds the button untouched.
  touched_ = false;
  if (accept && touchedCallback_) touchedCallback_(this);
  return true;
}
