// The desktop toast bubble.
#include "host/DesktopToast.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/render/RoundedPanel.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelTTF.h"
#include "host/DesktopOverlays.h"

namespace {

constexpr float kPaddingX = 28.0f;
constexpr float kPaddingY = 14.0f;
constexpr ov::RoundedPanelStyle kBubbleStyle{20.0f, {20, 22, 28, 220}, {255, 255, 255, 60}, 2.0f};

}  // namespace

bool DesktopToast::show(const std::string& text) {
  return DesktopOverlays::show(create(text), DesktopOverlay::Toast);
}

DesktopToast* DesktopToast::create(const std::string& text) {
  return ov::create<DesktopToast>(text);
}

bool DesktopToast::init(const std::string& text) {
  if (!Node::init()) return false;
  text_ = text;
  auto* label =
      ov::LabelTTF::create(text, "Arial", kFontSize, ov::Size(), ov::TextHAlignment::Center);
  if (!label) return false;
  const ov::Size textSize = label->getContentSize();
  const ov::Size bubbleSize(
      textSize.width + 2 * kPaddingX,
      std::max(textSize.height + 2 * kPaddingY, 2 * kBubbleStyle.cornerRadius));
  setContentSize(bubbleSize);
  setAnchorPoint(ov::Vec2(0.5f, 0.5f));
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  setPosition(window.width / 2, window.height * kHeightFraction);

  const ov::Vec2 centre(bubbleSize.width / 2, bubbleSize.height / 2);
  if (ov::Sprite* bubble = ov::RoundedPanel::create(bubbleSize, kBubbleStyle)) {
    bubble->setPosition(centre);
    addChild(bubble);
  }
  label->setPosition(centre);
  addChild(label);

  setOpacity(0);
  runAction(ov::Sequence::create(ov::FadeIn::create(kFadeInSeconds),
                                 ov::DelayTime::create(kHoldSeconds),
                                 ov::FadeOut::create(kFadeOutSeconds), ov::RemoveSelf::create()));
  return true;
}
