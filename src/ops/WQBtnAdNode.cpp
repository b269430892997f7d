// The button ad node.
#include "ops/WQBtnAdNode.h"

#include <algorithm>

#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "ops/AdPictureCheck.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQConfigPlatform.h"
#include "ops/WQConfigUtils.h"

namespace {

constexpr float kPulseScale = 0.8f;
constexpr float kPulseHalfSeconds = 0.25f;

// A sprite of the downloaded picture of url, or null when there is no such picture.
ov::Sprite* adPicture(const std::string& url) {
  const std::string path = WQConfigUtils::getAdImgPath(url);
  if (path.empty()) return nullptr;
  ov::Sprite* sprite = ov::Sprite::create(path);
  return sprite != nullptr && sprite->getTexture() != nullptr ? sprite : nullptr;
}

// The share of its size a picture is drawn at so that it stays within the button's room: a
// picture drawn for a denser screen is shrunk, a small one is drawn as it is.
float fittingScale(const ov::Size& picture) {
  const AdPlaceSize room = adPlaceSize(AdPlace::Button);
  if (picture.width <= 0 || picture.height <= 0) return 1.0f;
  return std::min({1.0f, room.width / picture.width, room.height / picture.height});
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
}

void WQBtnAdNode::onExit() {
  // The manager may hold the last reference besides the parent's; keep this alive to the end.
  ov::RefPtr<WQBtnAdNode> keepAlive(this);
  WQBtnAdManager::getInstance()->removeBtnAdNode(this);
  ov::Node::onExit();
}

void WQBtnAdNode::updateBtnNode() {
  removeAllChildren();
  item_ = nullptr;
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  if (!manager->getIsAdEnable()) return;
  shownAdIndex_ = manager->getAdIndex();
  isShowing_ = false;
  const WQBtnAdData* ad = manager->getBtnAdDataByIndex(shownAdIndex_);
  if (ad == nullptr || !ad->getIsAdReady()) return;
  // The item's own scale is the pulse's; a plain node under this one carries the fitting (a
  // menu would scale about the window's centre), touch area included.
  ov::Node* fitting = ov::Node::create();
  addChild(fitting);
  ov::Menu* menu = ov::Menu::create();
  // A menu stands at the window centre unless told otherwise; the button sits on this node.
  menu->setPosition({0.0f, 0.0f});
  fitting->addChild(menu);
  ov::Sprite* normal = adPicture(ad->getNorImgUrl());
  if (normal == nullptr) return;
  ov::Sprite* pressed = adPicture(ad->getDowImgUrl());
  item_ = ov::MenuItemSprite::create(normal, pressed, [this](ov::Ref*) { onClickHandler(this); });
  menu->addChild(item_);
  fitting->setScale(fittingScale(normal->getContentSize()));
  item_->runAction(ov::RepeatForever::create(
      ov::Sequence::create(ov::ScaleTo::create(kPulseHalfSeconds, kPulseScale),
                           ov::ScaleTo::create(kPulseHalfSeconds, 1.0f))));
  isShowing_ = true;
}

void WQBtnAdNode::onClickHandler(ov::Node*) {
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  const WQBtnAdData* ad = manager->getBtnAdDataByIndex(shownAdIndex_);
  if (ad == nullptr) return;
  WQConfigPlatform::openWebUrl(ad->getClickUrl());
  manager->btnAdClicked();
}
