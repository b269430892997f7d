// Every vehicle is built the same way from its row of the models table; only the table knows
// what a vehicle looks like.
#include "game/car/Car.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/car/CarModels.h"
#include "lib/tools/WQAnimationManager.h"

namespace {

// The body's width in 22 parts is the side of the jewels' hover square.
constexpr float kHoverUnitsPerBodyWidth = 22.0f;

// Builds the name of a vehicle's sheet from its number: "car_%d.plist" with 2 gives "car_2.plist".
// Results longer than 31 characters are cut, so new formats must stay short.
std::string sheetFile(const char* format, int type) {
  char name[32];
  std::snprintf(name, sizeof name, format, type);
  return name;
}

ov::Animation* animationOf(const CarAnimation& animation) {
  return WQAnimationManager::getInstance()->getAnimationByName(animation.name, animation.frames,
                                                               animation.secondsPerFrame);
}

// Turns one table step into an action, reading just the fields its kind needs: the animated kinds
// take their timing from the part's animation, the others from the step's seconds.
ov::FiniteTimeAction* stepAction(const CarMotion& motion, const CarAnimation& animation,
                                 float hoverUnit) {
  switch (motion.kind) {
    case CarMotionKind::Animate:
      return ov::Animate::create(animationOf(animation));
    case CarMotionKind::AnimateBack:
      return ov::Animate::create(animationOf(animation))->reverse();
    case CarMotionKind::Rotate:
      return ov::RotateBy::create(motion.seconds, motion.amount);
    case CarMotionKind::FadeIn:
      return ov::FadeIn::create(motion.seconds);
    case CarMotionKind::FadeOut:
      return ov::FadeOut::create(motion.seconds);
    case CarMotionKind::Pause:
      return ov::DelayTime::create(motion.seconds);
    case CarMotionKind::Hover:
      // Offsets are in hover units, so the movement scales with the vehicle: on a body 220 wide a
      // unit is 10, and dx = 2 moves the part by 20.
      return ov::MoveBy::create(motion.seconds,
                                ov::Vec2(motion.dx * hoverUnit, motion.dy * hoverUnit));
  }
  // The switch covers the kinds listed; a new kind needs its own case, or this null ends up in the
  // part's sequence.
  return nullptr;
}

// The part's steps played in order, forever; null for a part that keeps still.
ov::Action* endlessMotion(const CarPart& part, float hoverUnit) {
  if (part.motions.empty()) return nullptr;
  std::vector<ov::FiniteTimeAction*> steps;
  // The steps share the part's single animation, so Animate followed by AnimateBack plays it there
  // and back.
  for (const CarMotion& motion : part.motions) {
    steps.push_back(stepAction(motion, part.animation, hoverUnit));
  }
  return ov::RepeatForever::create(ov::Sequence::create(steps));
}

}  // namespace

Car* Car::create() {
  return ov::create<Car>();
}

bool Car::init() {
  if (!ov::Node::init()) return false;
  backSprite = ov::Sprite::create();
  bodySprite = ov::Sprite::create();
  // With the back at -1 and the body at 1, a child added to the car at z order 0 is drawn between
  // the two.
  addChild(backSprite, -1);
  addChild(bodySprite, 1);
  return true;
}

void Car::setCarIndex(CarType type) {
  if (type != carIndex) {
    ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
    // The old sheet's names are built from carIndex, so it must be released before the index
    // changes. The new frames have to be loaded before reset(), which looks them up by name.
    frames->removeSpriteFramesFromFile(sheetFile("car_%d.plist", carIndex));
    ov::TextureCache::getInstance()->removeTextureForKey(sheetFile("car_%d.png", carIndex));
    carIndex = type;
    frames->addSpriteFramesWithFile(sheetFile("car_%d.plist", carIndex));
  }
  reset();
}

void Car::reset() {
  // Guards the table access: a negative index cast to size_t would become a huge one.
  if (carIndex < 0 || carIndex >= kCarTypeCount) return;
  const CarModel& model = kCarModels[static_cast<std::size_t>(carIndex)];
  bodySprite->setSpriteFrame(model.bodyFrame);
  if (model.bodyOnBack) backSprite->setSpriteFrame(model.bodyFrame);
  // A null animation name means the body keeps its still frame.
  if (model.bodyAnimation.name != nullptr) {
    bodySprite->runAction(
        ov::RepeatForever::create(ov::Animate::create(animationOf(model.bodyAnimation))));
  }
  // Read after the frame is set, because the body's size comes from it.
  const ov::Size body = bodySprite->getContentSize();
  const float hoverUnit = body.width / kHoverUnitsPerBodyWidth;

  // Holds the part sprites in table order, so a part's parent number is an index into it.
  std::vector<ov::Sprite*> built;
  for (const CarPart& part : model.parts) {
    ov::Node* parent = bodySprite;
    if (part.parent == kOnBack) parent = backSprite;
    // A parent must stand in an earlier row: part 3 can hang on parts 0 to 2. A number not built
    // yet leaves the part on the body.
    if (part.parent >= 0 && static_cast<std::size_t>(part.parent) < built.size()) {
      parent = built[static_cast<std::size_t>(part.parent)];
    }
    ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(part.frame);
    sprite->setScaleX(part.scaleX);
    if (ov::Action* motion = endlessMotion(part, hoverUnit)) sprite->runAction(motion);
    sprite->setAnchorPoint(ov::Vec2(part.anchorX, part.anchorY));
    // Places are fractions of the parent's size, not of the car's: x = 0.5 on a parent 200 wide is
    // 100.
    const ov::Size base = parent->getContentSize();
    sprite->setPosition(part.x * base.width, part.y * base.height);
    parent->addChild(sprite, part.z);
    built.push_back(sprite);
  }
}

// Calls the operation on the two base sprites, their parts and the parts of those, as the motions
// run on the sprites themselves. That is as deep as it goes, so the models table should nest parts
// no further if they are to pause with the car.
void Car::forEachAnimatedNode(void (ov::Node::*operation)()) {
  for (ov::Node* root : {static_cast<ov::Node*>(bodySprite), static_cast<ov::Node*>(backSprite)}) {
    (root->*operation)();
    for (ov::Node* part : root->getChildren()) {
      (part->*operation)();
      for (ov::Node* subPart : part->getChildren()) (subPart->*operation)();
    }
  }
}

void Car::pause() {
  forEachAnimatedNode(&ov::Node::pause);
  // The qualified call runs the base version for the car's own node; an unqualified one would call
  // this method again.
  ov::Node::pause();
}

void Car::resume() {
  forEachAnimatedNode(&ov::Node::resume);
  ov::Node::resume();
}
