// The hook's states and its load. The motion numbers live in HookMotion; this file moves the
// claw and the rope by them and hands the catch decisions to the owner's callbacks.
#include "game/hook/Hook.h"

#include "data/GameData.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/hook/HookMotion.h"
#include "game/hook/HookPictures.h"
#include "game/items/ItemCatch.h"

namespace {

// A dropped load is put this many claw heights below the claw's anchor, clear of the jaws.
constexpr float kDropBelowClaw = 1.1f;
// The catch rectangle is this share of the claw picture, centred on the claw's anchor.
constexpr float kCheckShare = 0.6f;

void changeHeldItemCount(int delta) {
  GameData* data = GameData::getInstance();
  data->heldItemCount += delta;
  data->dataChanged();
}

}  // namespace

Hook* Hook::create() {
  return ov::create<Hook>();
}

bool Hook::init() {
  if (!ov::Node::init()) return false;
  restLength = length =
      ov::Director::getInstance()->getWinSize().height / HookMotion::kRestLengthDivisor;

  rope = ov::ProgressTimer::create(ov::Sprite::create(ropePicture(hookIndex)));
  if (rope == nullptr) return false;
  rope->setAnchorPoint(ov::Vec2(0.5f, 1.0f));
  rope->setType(ov::ProgressTimer::Type::Bar);
  // Shows the picture from its top down to the claw.
  rope->setMidpoint(ov::Vec2(0.0f, 1.0f));
  rope->setBarChangeRate(ov::Vec2(0.0f, 1.0f));
  addChild(rope, 1);

  claw = ov::Sprite::create();
  claw->setAnchorPoint(ov::Vec2(0.5f, 1.0f));
  addChild(claw);

  schedule([this](float dt) { doUpdate(dt); }, "doUpdate");
  return true;
}

void Hook::setHookIndex(int index) {
  hookIndex = index;
  ov::SpriteFrameCache* frames = ov::SpriteFrameCache::getInstance();
  normalFrame = frames->getSpriteFrameByName(clawFrameName(index, false));
  holdFrame = frames->getSpriteFrameByName(clawFrameName(index, true));
  ov::Sprite* ropeSprite = ov::Sprite::create(ropePicture(index));
  maxLength = ropeSprite->getContentSize().height;
  rope->setSprite(ropeSprite);
  claw->setSpriteFrame(normalFrame.get());
  hookState = HOOK_SWING;
}

void Hook::clearCallbacks() {
  collisionCallback = nullptr;
  pullEndCallback = nullptr;
}

bool Hook::onTouchHandler() {
  switch (hookState) {
    case HOOK_SWING:
      dropHook();
      return true;
    case HOOK_DROP:
      if (!canRecall) return false;
      pullHook();
      return true;
    case HOOK_PULL:
      if (!canRecall) return false;
      dropGoodsOnMap();
      return true;
  }
  return false;
}

void Hook::pullHook() {
  hookState = HOOK_PULL;
  claw->setSpriteFrame(holdFrame.get());
}

void Hook::shakeHook() {
  hookState = HOOK_SWING;
  claw->setSpriteFrame(normalFrame.get());
}

void Hook::dropHook() {
  hookState = HOOK_DROP;
}

void Hook::reset() {
  length = restLength;
  hookState = HOOK_SWING;
  angle = 0.0f;
  loadWeight = 0.0f;
  swingForward = true;
  claw->removeChildByTag(HOOK_ITEM_TAG, true);
  claw->setSpriteFrame(normalFrame.get());
}

void Hook::pause() {
  claw->pause();
  rope->pause();
  ov::Node::pause();
}

void Hook::resume() {
  claw->resume();
  rope->resume();
  ov::Node::resume();
}

void Hook::holdItem(ItemCatch* item) {
  if (item == nullptr) return;
  if (ItemCatch* old = getCatchedItem()) {
    old->removed = true;
    claw->removeChild(old, true);
    forgetLoad();
  }
  // The field's list usually keeps the item alive, but the move must not depend on it.
  const ov::RefPtr<ItemCatch> keep(item);
  item->removeFromParentAndCleanup(true);
  item->onMap = false;
  item->backToMap = false;
  // Between the jaws: the claw's anchor is its top centre, so its bottom centre is where the
  // load is gripped.
  item->setPosition(claw->getContentSize().width * 0.5f, 0.0f);
  claw->addChild(item, -1, HOOK_ITEM_TAG);
  loadWeight = static_cast<float>(item->weight);
  changeHeldItemCount(+1);
}

void Hook::dropGoods() {
  ItemCatch* item = getCatchedItem();
  if (item == nullptr) return;
  item->removed = true;
  claw->removeChild(item, true);
  forgetLoad();
}

void Hook::dropGoodsOnMap() {
  ItemCatch* item = getCatchedItem();
  if (item == nullptr) return;
  const ov::RefPtr<ItemCatch> keep(item);
  item->onMap = true;
  item->backToMap = true;
  const ov::Vec2 below(claw->getPositionX(),
                       claw->getPositionY() - kDropBelowClaw * claw->getContentSize().height);
  claw->removeChild(item, true);
  item->setPosition(convertToWorldSpace(below));
  forgetLoad();
}

ItemCatch* Hook::getCatchedItem() const {
  return static_cast<ItemCatch*>(claw->getChildByTag(HOOK_ITEM_TAG));
}

ov::Rect Hook::getCheckRect() const {
  const ov::Size size = claw->getContentSize();
  const ov::Vec2 point = getHookPoint();
  const float halfShare = kCheckShare * 0.5f;
  return ov::Rect(point.x - halfShare * size.width, point.y - halfShare * size.height,
                  kCheckShare * size.width, kCheckShare * size.height);
}

ov::Vec2 Hook::getHookPoint() const {
  return convertToWorldSpace(claw->getPosition());
}

void Hook::doUpdate(float dt) {
  switch (hookState) {
    case HOOK_SWING:
      swingStep(dt);
      break;
    case HOOK_DROP:
      dropStep(dt);
      break;
    case HOOK_PULL:
      pullStep(dt);
      break;
  }
}

void Hook::swingStep(float dt) {
  const HookMotion::Swing next = HookMotion::swing({angle, swingForward}, dt);
  angle = next.angle;
  swingForward = next.forward;
  claw->setRotation(angle);
  rope->setRotation(angle);
  placeClaw(restLength);
}

void Hook::dropStep(float dt) {
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  const ov::Vec2 point = getHookPoint();
  // The top of the window is no limit: a hook never flies upwards.
  if (point.x < 0.0f || point.y < 0.0f || point.x >= window.width ||
      rope->getPercentage() >= 100.0f) {
    pullHook();
    return;
  }
  length = HookMotion::ropeLength(length, loadWeight, powerRate, window.height, dt, true);
  placeClaw(length);
  if (collisionCallback) collisionCallback(this);
}

void Hook::pullStep(float dt) {
  if (length <= restLength) {
    // The owner may let go of its last reference to this hook while paying for the load.
    const ov::RefPtr<Hook> keep(this);
    if (pullEndCallback) pullEndCallback(this);
    shakeHook();
    return;
  }
  const float windowHeight = ov::Director::getInstance()->getWinSize().height;
  length = HookMotion::ropeLength(length, loadWeight, powerRate, windowHeight, dt, false);
  placeClaw(length);
}

void Hook::placeClaw(float ropeLength) {
  claw->setPosition(HookMotion::clawOffset(angle, ropeLength));
  // Without a rope picture the rope counts as fully out, so the hook comes straight back.
  rope->setPercentage(maxLength > 0.0f ? ropeLength / maxLength * 100.0f : 100.0f);
}

void Hook::forgetLoad() {
  loadWeight = 0.0f;
  changeHeldItemCount(-1);
}
