// The desktop toast bubble.
#include "host/DesktopToast.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Director.h"
#include "host/DesktopOverlays.h"
#include "host/ToastBubble.h"

bool DesktopToast::show(const std::string& text) {
  // create gives null when init fails, and DesktopOverlays::show answers false for a null node
  // just as it does when no scene is running.
  return DesktopOverlays::show(create(text), DesktopOverlay::Toast);
}

DesktopToast* DesktopToast::create(const std::string& text) {
  return ov::create<DesktopToast>(text);
}

bool DesktopToast::init(const std::string& text) {
  if (!Node::init() || !addToastBubble(*this, text, kFontSize)) return false;
  text_ = text;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  setPosition(window.width / 2, window.height * kHeightFraction);
  // Starts invisible so the bubble does not flash at full opacity before the fade in takes hold.
  setOpacity(0);
  // The steps run in turn: 0.15 s in, 1.6 s held, 0.25 s out, 2 s in all. RemoveSelf must stay
  // last, as it takes the node off the scene.
  runAction(ov::Sequence::create(ov::FadeIn::create(kFadeInSeconds),
                                 ov::DelayTime::create(kHoldSeconds),
                                 ov::FadeOut::create(kFadeOutSeconds), ov::RemoveSelf::create()));
  return true;
}
