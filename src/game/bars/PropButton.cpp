// The tap listener has a fixed priority, so panels over the level, which swallow every touch on
// their own node, always come first; the play field, which hears whatever nobody swallowed,
// comes after.
#include "game/bars/PropButton.h"

#include "data/GameData.h"
#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "game/bars/DigitAtlasLabel.h"
#include "game/bars/PropEffects.h"
#include "lib/tools/WQTools.h"

namespace {

constexpr int kTouchPriority = 1;
constexpr int kOverlayZOrder = 1;
// Above the countdown, so the stock stays readable while the pie runs.
constexpr int kCountZOrder = 2;
constexpr float kCountBadgeDrop = 0.45f;
constexpr const char* kCountDigits = "prop_nums.png";
constexpr const char* kCountBgNormal = "prop_count_bg_nor.png";
constexpr const char* kCountBgDisabled = "prop_count_bg_dis.png";

ov::Sprite* frameSprite(const char* frameName) {
  ov::Sprite* sprite = ov::Sprite::createWithSpriteFrameName(frameName);
  return sprite != nullptr ? sprite : ov::Sprite::create();
}

}  // namespace

PropButton* PropButton::create() {
  return ov::create<PropButton>();
}

// The icon comes first because its size sets both the tap area and the place of the badge. Failing
// on a missing overlay or label lets the later methods use them without null tests.
bool PropButton::init() {
  if (!ov::Node::init()) return false;
  icon = frameSprite(kProps[PROP_POWER].button);
  addChild(icon);
  const ov::Size size = getButtonSize();
  // In node space, centred on the origin like the icon, so it holds wherever the button is placed.
  touchRect = ov::Rect(-0.5f * size.width, -0.5f * size.height, size.width, size.height);

  overlay = ov::ProgressTimer::create(frameSprite("prop_progress_bar.png"));
  if (overlay == nullptr) return false;
  overlay->setType(ov::ProgressTimer::Type::Radial);
  overlay->setVisible(false);
  addChild(overlay, kOverlayZOrder);

  countBg = frameSprite(kCountBgNormal);
  // Measured from the icon's centre: with an icon 100 high the badge is centred at -45, just
  // inside the lower edge at -50.
  countBg->setPosition(0.0f, -kCountBadgeDrop * size.height);
  addChild(countBg, kCountZOrder);

  countLabel = createDigitAtlasLabel("0", kCountDigits);
  if (countLabel == nullptr) return false;
  countLabel->setAnchorPoint({0.5f, 0.5f});
  const ov::Size badge = countBg->getContentSize();
  countLabel->setPosition(0.5f * badge.width, 0.5f * badge.height);
  countBg->addChild(countLabel);
  return true;
}

ov::Size PropButton::getButtonSize() const {
  return icon != nullptr ? icon->getContentSize() : ov::Size();
}

// The listener's callbacks capture this, so it is made anew on each entry and removed in onExit(),
// before the button can be gone.
void PropButton::onEnter() {
  ov::Node::onEnter();
  touchListener = ov::EventListenerTouchOneByOne::create();
  touchListener->setSwallowTouches(true);
  touchListener->onTouchBegan = [this](ov::Touch* touch, ov::Event* event) {
    return onTouchBegan(touch, event);
  };
  touchListener->onTouchEnded = [this](ov::Touch* touch, ov::Event* event) {
    onTouchEnded(touch, event);
  };
  getEventDispatcher()->addEventListenerWithFixedPriority(touchListener.get(), kTouchPriority);
  GameData::getInstance()->addAListener(this);
}

void PropButton::onExit() {
  if (touchListener) getEventDispatcher()->removeEventListener(touchListener.get());
  touchListener = nullptr;
  GameData::getInstance()->removeAListener(this);
  ov::Node::onExit();
}

// An index out of range is ignored and the button keeps its former prop. The duration is copied
// here and read at the next tap, so a countdown already running keeps its length.
void PropButton::setPropIndex(int i) {
  if (i < 0 || i >= kPropCount) return;
  propIndex = i;
  duration = kProps[static_cast<std::size_t>(i)].seconds;
  updatePropState();
}

// With three bombs in stock but no item held, the bomb is still unavailable; a data change after
// something is caught lights it again.
bool PropButton::isAvailable() const {
  const GameData* data = GameData::getInstance();
  const bool inStock = data->propCount[propIndex] != 0u;
  if (propIndex == PROP_BOMB) return inStock && data->heldItemCount >= 1;
  return inStock;
}

// Looks at availability alone, not at a running countdown. Using the last prop therefore dims the
// button while its pie runs on, and the effect still ends on time.
void PropButton::updatePropState() {
  if (isAvailable())
    normalHandler();
  else
    disableHanler();
  const auto stock = static_cast<int>(GameData::getInstance()->propCount[propIndex]);
  countLabel->setString(WQTools::wqIntToStr(stock));
}

void PropButton::datachangeHandler() {
  updatePropState();
}

void PropButton::normalHandler() {
  disabled = false;
  icon->setSpriteFrame(kProps[static_cast<std::size_t>(propIndex)].button);
  countBg->setSpriteFrame(kCountBgNormal);
}

void PropButton::disableHanler() {
  disabled = true;
  icon->setSpriteFrame(kProps[static_cast<std::size_t>(propIndex)].buttonDisabled);
  countBg->setSpriteFrame(kCountBgDisabled);
}

// Dimmed and running buttons claim the touch too, so a useless tap on them does not fall through
// to the play field; a hidden button lets it pass.
bool PropButton::onTouchBegan(ov::Touch* touch, ov::Event*) {
  return isVisible() && touchRect.containsPoint(convertTouchToNodeSpace(touch));
}

void PropButton::onTouchEnded(ov::Touch* touch, ov::Event*) {
  // Sliding off the icon before lifting the finger cancels the tap.
  if (!touchRect.containsPoint(convertTouchToNodeSpace(touch))) return;
  if (disabled || active) return;
  activeHandler();
}

void PropButton::activeHandler() {
  GameData* data = GameData::getInstance();
  // A refused use leaves everything untouched. Effect and countdown start together, so each
  // applied prop gets one matching undo: strength adds 1 to its rate and later takes 1 away.
  if (!data->useProp(propIndex)) return;
  overlay->setVisible(true);
  overlay->stopAllActions();
  overlay->runAction(
      ov::Sequence::create(ov::ProgressFromTo::create(static_cast<float>(duration), 100.0f, 0.0f),
                           ov::CallFunc::create([this] { progressCallback(); })));
  active = true;
  applyPropEffect(propIndex);
  // The jewel prop notifies nobody, so the badge is brought up to date here for every prop.
  updatePropState();
}

// The button is already at rest when the effect is undone, because undoing strength notifies the
// data's listeners, this button among them.
void PropButton::progressCallback() {
  active = false;
  overlay->setVisible(false);
  undoPropEffect(propIndex);
  updatePropState();
}

void PropButton::reset() {
  // Stopping the actions also drops the waiting progressCallback(). If it still came, the rate
  // props would be taken back a second time and end up 1 too low.
  overlay->stopAllActions();
  overlay->setVisible(false);
  active = false;
  updatePropState();
}

void PropButton::pause() {
  // The flag makes repeated calls harmless: two pauses need one resume, and a resume without a
  // pause does nothing.
  if (paused) return;
  paused = true;
  // The countdown is an action of the overlay, not of the button node, so the overlay is held by
  // its own call.
  overlay->pause();
  ov::Node::pause();
}

void PropButton::resume() {
  if (!paused) return;
  ov::Node::resume();
  overlay->resume();
  paused = false;
}
