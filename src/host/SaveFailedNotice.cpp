/*
 * Shows a sentence in a toast bubble and then a badge, both built by init() as children of the
 * notice, with only one of them visible at a time. An action sequence on the sentence fades it in,
 * holds it, fades it out and calls becomeBadge(), which swaps the two. When the reading time is
 * used up already, init() calls becomeBadge() directly. dismiss() may come in either phase and
 * ends with the notice removing itself.
 */
#include "host/SaveFailedNotice.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/render/RoundedPanel.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelTTF.h"
#include "host/DesktopToast.h"
#include "host/ToastBubble.h"

namespace {

// A warning's colours on the toast's dark fill: a red ring around a pale exclamation mark.
constexpr ov::RoundedPanelStyle kBadgeStyle{
    SaveFailedNotice::kBadgeSize / 2, {20, 22, 28, 220}, {236, 92, 72, 255}, 3.0f};
constexpr float kMarkFontSize = 24.0f;

// A ring or mark that cannot be created is left out; the node comes back at full size either way.
ov::Node* makeBadge() {
  ov::Node* badge = ov::Node::create();
  const ov::Size size(SaveFailedNotice::kBadgeSize, SaveFailedNotice::kBadgeSize);
  badge->setContentSize(size);
  badge->setAnchorPoint(ov::Vec2(0.5f, 0.5f));
  const ov::Vec2 centre(size.width / 2, size.height / 2);
  if (ov::Sprite* ring = ov::RoundedPanel::create(size, kBadgeStyle)) {
    ring->setPosition(centre);
    badge->addChild(ring);
  }
  if (auto* mark = ov::LabelTTF::create("!", "Arial", kMarkFontSize, ov::Size(),
                                        ov::TextHAlignment::Center)) {
    mark->setPosition(centre);
    badge->addChild(mark);
  }
  return badge;
}

}  // namespace

SaveFailedNotice* SaveFailedNotice::create(const std::string& text, float secondsRead) {
  return ov::create<SaveFailedNotice>(text, secondsRead);
}

bool SaveFailedNotice::init(const std::string& text, float secondsRead) {
  if (!Node::init()) return false;
  text_ = text;
  const ov::Size window = ov::Director::getInstance()->getWinSize();
  sentence_ = ov::Node::create();
  if (!addToastBubble(*sentence_, text, DesktopToast::kFontSize)) return false;
  sentence_->setPosition(window.width / 2, window.height * DesktopToast::kHeightFraction);
  addChild(sentence_);
  badge_ = makeBadge();
  // The badge is placed by its centre, so half its size adds to the margin: 6 + 18 = 24 points
  // below the top edge.
  badge_->setPosition(window.width / 2, window.height - kBadgeTopMargin - kBadgeSize / 2);
  badge_->setVisible(false);
  addChild(badge_);

  // With 1.5 seconds read on earlier scenes, 2.5 of the 4 are left. The fade-in counts towards
  // them, and the hold shrinks to zero when less than the fade-in remains.
  const float left = kReadSeconds - secondsRead;
  if (left <= 0.0f) {
    becomeBadge();
    return true;
  }
  sentence_->setOpacity(0);
  sentence_->runAction(ov::Sequence::create(
      ov::FadeIn::create(DesktopToast::kFadeInSeconds),
      ov::DelayTime::create(std::max(0.0f, left - DesktopToast::kFadeInSeconds)),
      ov::FadeOut::create(kFadeSeconds), ov::CallFunc::create([this] { becomeBadge(); })));
  return true;
}

void SaveFailedNotice::becomeBadge() {
  sentence_->setVisible(false);
  badge_->setVisible(true);
  badge_->setOpacity(0);
  badge_->runAction(ov::FadeIn::create(kFadeSeconds));
}

void SaveFailedNotice::dismiss() {
  // The children's own actions stop first, or a pending becomeBadge() could still swap them during
  // the fade-out.
  stopAllActions();
  sentence_->stopAllActions();
  badge_->stopAllActions();
  runAction(ov::Sequence::create(ov::FadeOut::create(kFadeSeconds), ov::RemoveSelf::create()));
}
