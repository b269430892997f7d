// The interstitial node.
#include "lib/ad/WQInterstitialNode.h"

#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "lib/config/WQConfigPlatform.h"

namespace {

constexpr ov::Color4B kDimming{0, 0, 0, 200};
constexpr float kPictureHeightShare = 0.8f;
// The close mark: an "X" of two white bars in a 72-point square.
constexpr float kCloseMarkSize = 72.0f;
// Turned by 45 degrees, a bar spans (64 + 10) × 0.707, about 52 points each way, so the 72-point
// square leaves some 10 points around the visible mark that still take a tap.
constexpr float kCloseBarLength = 64.0f;
constexpr float kCloseBarWidth = 10.0f;
constexpr ov::Color4B kCloseBarColour{255, 255, 255, 255};

}  // namespace

WQInterstitialNode* WQInterstitialNode::createWithArguments(const std::string& picturePath,
                                                            const std::string& clickUrl) {
  return ov::create<WQInterstitialNode>(picturePath, clickUrl);
}

WQInterstitialNode::WQInterstitialNode() = default;

WQInterstitialNode::~WQInterstitialNode() = default;

bool WQInterstitialNode::init(const std::string& picturePath, const std::string& clickUrl) {
  if (!ov::Node::init()) return false;
  clickUrl_ = clickUrl;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  addChild(ov::LayerColor::create(kDimming));

  adPicture_ = ov::Sprite::create(picturePath);
  // The height is checked along with the texture because the scale below divides by it.
  if (adPicture_ == nullptr || adPicture_->getTexture() == nullptr ||
      adPicture_->getContentSize().height <= 0) {
    return false;
  }
  // In a window 640 high, a picture 1024 high gets 0.8 × 640 / 1024 = 0.5; the width follows at
  // the same scale.
  const float scale = kPictureHeightShare * window.height / adPicture_->getContentSize().height;
  adPicture_->setScale(scale);
  const ov::Vec2 centre{window.width / 2, window.height / 2};
  adPicture_->setPosition(centre);
  addChild(adPicture_);

  const ov::Size picture = adPicture_->getContentSize();
  // The content size ignores the scale, so it is multiplied in to find the top right corner as
  // displayed. The mark is added after the picture, to lie over it.
  addCloseMark({centre.x + picture.width * scale / 2, centre.y + picture.height * scale / 2});
  return true;
}

// The mark is centred on the corner, so it juts out of the picture by half its size, 36 points,
// both up and to the right.
void WQInterstitialNode::addCloseMark(const ov::Vec2& corner) {
  closeMark_ = ov::Node::create();
  closeMark_->setContentSize({kCloseMarkSize, kCloseMarkSize});
  closeMark_->setAnchorPoint({0.5f, 0.5f});
  closeMark_->setPosition(corner);
  for (const float angle : {45.0f, -45.0f}) {
    ov::LayerColor* bar = ov::LayerColor::create(kCloseBarColour, kCloseBarLength, kCloseBarWidth);
    // Centred and turned about its middle, unlike a layer's usual corner placement.
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition({kCloseMarkSize / 2, kCloseMarkSize / 2});
    bar->setRotation(angle);
    closeMark_->addChild(bar);
  }
  addChild(closeMark_);
}

// The box is in this node's coordinates, the same space onEnter() converts the touch to.
ov::Rect WQInterstitialNode::getCloseMarkBox() const {
  return closeMark_->getBoundingBox();
}

void WQInterstitialNode::onEnter() {
  ov::Node::onEnter();
  touchListener_ = ov::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Every touch is claimed, wherever it lands, so the scene underneath gets none while the
  // interstitial is up.
  touchListener_->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  touchListener_->onTouchEnded = [this](ov::Touch* touch, ov::Event*) {
    const ov::Vec2 point = convertToNodeSpace(touch->getLocation());
    // The mark is tested before the picture because the two overlap at the corner, where a tap
    // must close without opening the link. A tap outside both does nothing.
    if (getCloseMarkBox().containsPoint(point)) {
      onClose();
    } else if (adPicture_->getBoundingBox().containsPoint(point)) {
      // The link is opened first: clickUrl_ belongs to this node, which may not outlive onClose().
      WQConfigPlatform::openWebUrl(clickUrl_);
      onClose();
    }
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touchListener_.get(), this);
}

void WQInterstitialNode::onExit() {
  // The callbacks use this node through a plain pointer, so the listener goes when the node leaves
  // the stage.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
  touchListener_ = nullptr;
  ov::Node::onExit();
}

void WQInterstitialNode::onClose() {
  removeFromParent();
}
