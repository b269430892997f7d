// The dimming layer is a child drawn under the panel (negative z), so it scales with nothing:
// it only appears once the panel is full size and goes first when the panel quits.
#include "ui/WQExitableLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/LayerColor.h"
#include "engine/scene/Director.h"
#include "ui/TouchShield.h"
#include "ui/WQExitableTags.h"

// Runs a panel's life as two scale sequences, each ending in a callback: growth ends in
// showCallback, which adds the dimming, and shrinking ends in quitCallback, which removes the
// panel. The touch listener is bound on entering the stage and dropped on leaving it.
bool WQExitableLayer::init() {
  return Layer::init();
}

void WQExitableLayer::onEnter() {
  Layer::onEnter();
  // Goes through the virtual onTouchBegan, so a derived panel can decide differently which touches
  // it claims.
  TouchShield::listen(
      this, [this](ov::Touch* touch, ov::Event* event) { return onTouchBegan(touch, event); });
}

void WQExitableLayer::onExit() {
  ov::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, false);
  Layer::onExit();
}

bool WQExitableLayer::onTouchBegan(ov::Touch*, ov::Event*) {
  return true;
}

void WQExitableLayer::onShow() {
  // Set before the action starts, so the panel is not drawn at full size first.
  setScale(0.0f);
  runAction(ov::Sequence::create(ov::EaseBackOut::create(ov::ScaleTo::create(kShowSeconds, 1.0f)),
                                 ov::CallFunc::create([this] { showCallback(); })));
}

void WQExitableLayer::onQuit() {
  // Runs while the panel is still in the scene, before the shrink begins.
  if (exitTarget_ && exitSelector_) (exitTarget_.get()->*exitSelector_)();
  removeChildByTag(EXITABLE_DIM_TAG, true);
  runAction(ov::Sequence::create(ov::EaseBackIn::create(ov::ScaleTo::create(kQuitSeconds, 0.0f)),
                                 ov::CallFunc::create([this] { quitCallback(); })));
}

void WQExitableLayer::showCallback() {
  // A window-sized child covers the window only because the panel is back at scale 1 by now.
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  ov::LayerColor* dim =
      ov::LayerColor::create(ov::Color4B{0, 0, 0, kDimAlpha}, window.width, window.height);
  addChild(dim, kExitableDimZOrder, EXITABLE_DIM_TAG);
}

void WQExitableLayer::quitCallback() {
  removeChildByTag(EXITABLE_DIM_TAG, true);
  // May release the last reference to the panel, so no member may be used after it.
  removeFromParentAndCleanup(true);
}

void WQExitableLayer::setExitCallback(ov::Ref* target, ExitSelector selector) {
  exitTarget_ = target;
  exitSelector_ = selector;
}
