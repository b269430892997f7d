// The button ad node.
#include "lib/ad/WQBtnAdNode.h"

#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lib/ad/WQBtnAdManager.h"
#include "lib/config/WQConfigPlatform.h"
#include "lib/config/WQConfigUtils.h"

namespace {

constexpr float kPulseScale = 0.8f;
// Half a pulse: 0.25 seconds down to 0.8 and 0.25 back make one pulse every half second.
constexpr float kPulseHalfSeconds = 0.25f;

// A sprite of the downloaded picture of url, or null when there is no such picture.
ov::Sprite* adPicture(const std::string& url) {
  const std::string path = WQConfigUtils::getAdImgPath(url);
  if (path.empty()) return nullptr;
  ov::Sprite* sprite = ov::Sprite::create(path);
  // A sprite without a texture counts as no picture, so callers need only the null check.
  return sprite != nullptr && sprite->getTexture() != nullptr ? sprite : nullptr;
}

}  // namespace

WQBtnAdNode* WQBtnAdNode::create() {
  return ov::create<WQBtnAdNode>();
}

WQBtnAdNode::WQBtnAdNode() = default;

WQBtnAdNode::~WQBtnAdNode() = default;

void WQBtnAdNode::onEnter() {
  ov::Node::onEnter();
  WQBtnAdManager::getInstance()->addBtnAdNode(this);
  touchListener_ = ov::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Returning false leaves the touch to other listeners; returning true claims it, and swallowing
  // then keeps it from those behind.
  touchListener_->onTouchBegan = [this](ov::Touch* touch, ov::Event*) {
    if (!isShowing_ || !isOnButton(*touch)) return false;
    showPressed(true);
    return true;
  };
  touchListener_->onTouchCancelled = [this](ov::Touch*, ov::Event*) { showPressed(false); };
  // The position is tested again on release, so sliding off the button before letting go cancels
  // the tap.
  touchListener_->onTouchEnded = [this](ov::Touch* touch, ov::Event*) {
    showPressed(false);
    if (isShowing_ && isOnButton(*touch)) onClickHandler(this);
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touchListener_.get(), this);
}

void WQBtnAdNode::onExit() {
  // The listener's callbacks hold a plain pointer to this node, so it must be gone before the node
  // is.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
  touchListener_ = nullptr;
  // The manager may hold the last reference besides the parent's; keep this alive to the end.
  ov::RefPtr<WQBtnAdNode> keepAlive(this);
  WQBtnAdManager::getInstance()->removeBtnAdNode(this);
  ov::Node::onExit();
}

void WQBtnAdNode::updateBtnNode() {
  // Removing the children may destroy them, so the pointers into them are cleared at once;
  // isOnButton() and showPressed() take null to mean there is no button.
  removeAllChildren();
  item_ = nullptr;
  normalFace_ = nullptr;
  pressedFace_ = nullptr;
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  if (!manager->getIsAdEnable()) return;
  // Kept for onClickHandler(), so that a tap opens the ad on display even if the manager's index
  // has changed since.
  shownAdIndex_ = manager->getAdIndex();
  isShowing_ = false;
  const WQBtnAdData* ad = manager->getBtnAdDataByIndex(shownAdIndex_);
  if (ad == nullptr || !ad->getIsAdReady()) return;
  ov::Sprite* normal = adPicture(ad->getNorImgUrl());
  if (normal == nullptr) return;
  // The pressed picture is optional: without it the button still shows and keeps its normal face
  // while held.
  ov::Sprite* pressed = adPicture(ad->getDowImgUrl());

  // The item is centred on the node, its faces centred in it, so it pulses about its middle.
  item_ = ov::Node::create();
  item_->setContentSize(normal->getContentSize());
  item_->setAnchorPoint({0.5f, 0.5f});
  item_->setPosition({0.0f, 0.0f});
  const ov::Vec2 middle{normal->getContentSize().width / 2, normal->getContentSize().height / 2};
  normal->setPosition(middle);
  item_->addChild(normal);
  normalFace_ = normal;
  if (pressed != nullptr) {
    pressed->setPosition(middle);
    pressed->setVisible(false);
    item_->addChild(pressed);
    pressedFace_ = pressed;
  }
  addChild(item_);
  item_->runAction(ov::RepeatForever::create(
      ov::Sequence::create(ov::ScaleTo::create(kPulseHalfSeconds, kPulseScale),
                           ov::ScaleTo::create(kPulseHalfSeconds, 1.0f))));
  isShowing_ = true;
}

// The ad is looked up afresh by the index shown, and nothing happens if it is no longer there. The
// link is read before btnAdClicked() lets the manager move on.
void WQBtnAdNode::onClickHandler(ov::Node*) {
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  const WQBtnAdData* ad = manager->getBtnAdDataByIndex(shownAdIndex_);
  if (ad == nullptr) return;
  WQConfigPlatform::openWebUrl(ad->getClickUrl());
  manager->btnAdClicked();
}

bool WQBtnAdNode::isOnButton(const ov::Touch& touch) const {
  if (item_ == nullptr) return false;
  // The bounding box is in this node's space, hence the conversion, and follows the pulse: at
  // scale 0.8 a button 100 points wide takes touches over 80.
  return item_->getBoundingBox().containsPoint(convertToNodeSpace(touch.getLocation()));
}

void WQBtnAdNode::showPressed(bool pressed) {
  // One check covers both faces, as updateBtnNode() sets pressedFace_ only after normalFace_.
  if (pressedFace_ == nullptr) return;
  pressedFace_->setVisible(pressed);
  normalFace_->setVisible(!pressed);
}
