// The interstitial node.
#include "ops/WQInterstitialNode.h"

#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "ops/WQConfigPlatform.h"

namespace {

// Builds the full-screen ad from a dimming layer, a scaled picture and a menu holding the close
// mark, and reacts to taps on it. init must succeed before the node enters a scene, because the
// touch handler and getCloseMarkBox use the pointers it sets without checking them. The touch
// listener is kept only between onEnter and onExit.
constexpr ov::Color4B kDimming{0, 0, 0, 200};
constexpr float kPictureHeightShare = 0.8f;
constexpr const char* kCloseMarkText = "X";
constexpr const char* kCloseMarkFont = "Arial";
constexpr float kCloseMarkFontSize = 72.0f;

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
  // The height divides the scale below, so a picture without height is refused just like one that
  // did not load.
  if (adPicture_ == nullptr || adPicture_->getTexture() == nullptr ||
      adPicture_->getContentSize().height <= 0) {
    return false;
  }
  // A picture 1000 high in a window 750 high gets the scale 0.6 and is shown 600 high. The width
  // follows the same factor and is not checked against the window.
  const float scale = kPictureHeightShare * window.height / adPicture_->getContentSize().height;
  adPicture_->setScale(scale);
  const ov::Vec2 centre{window.width / 2, window.height / 2};
  adPicture_->setPosition(centre);
  addChild(adPicture_);

  // The menu stands at the window centre, where the picture's middle is, so half the scaled
  // picture from its origin is the picture's upper right corner.
  const ov::Size picture = adPicture_->getContentSize();
  addCloseMark({picture.width * scale / 2, picture.height * scale / 2});
  return true;
}

void WQInterstitialNode::addCloseMark(const ov::Vec2& corner) {
  ov::LabelTTF* mark = ov::LabelTTF::create(kCloseMarkText, kCloseMarkFont, kCloseMarkFontSize);
  closeItem_ = ov::MenuItemLabel::create(mark, [this](ov::Ref*) { onClose(); });
  closeItem_->setPosition(corner);
  closeMenu_ = ov::Menu::create({closeItem_});
  addChild(closeMenu_);
}

ov::Rect WQInterstitialNode::getCloseMarkBox() const {
  // The item's box is relative to its menu, so the menu's position is added to bring it into the
  // node's space.
  const ov::Rect inMenu = closeItem_->getBoundingBox();
  return {inMenu.origin + closeMenu_->getPosition(), inMenu.size};
}

void WQInterstitialNode::onEnter() {
  ov::Node::onEnter();
  touchListener_ = ov::EventListenerTouchOneByOne::create();
  touchListener_->setSwallowTouches(true);
  // Claiming every touch, wherever it lands, is what lets the swallowing take effect; a tap on the
  // dimmed area is consumed and does nothing.
  touchListener_->onTouchBegan = [](ov::Touch*, ov::Event*) { return true; };
  touchListener_->onTouchEnded = [this](ov::Touch* touch, ov::Event*) {
    // A touch on the close mark is its menu's, which sits above the picture and swallows it.
    if (adPicture_->getBoundingBox().containsPoint(convertToNodeSpace(touch->getLocation()))) {
      // The link is opened first because onClose may release this node, and clickUrl_ with it;
      // nothing may use the node after that call.
      WQConfigPlatform::openWebUrl(clickUrl_);
      onClose();
    }
  };
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      touchListener_.get(), this);
}

void WQInterstitialNode::onExit() {
  // The listener's handler captures this, so it must be unregistered before the node can go away.
  // Entering a scene again creates a new listener.
  ov::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_.get());
  touchListener_ = nullptr;
  ov::Node::onExit();
}

void WQInterstitialNode::onClose() {
  removeFromParent();
}
