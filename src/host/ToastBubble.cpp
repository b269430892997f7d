/*
 * Measures the text through its label, then sizes the node and the bubble around it. The label is
 * made before the node is touched, so a failure leaves the node unchanged.
 */
#include "host/ToastBubble.h"

#include <algorithm>

#include "engine/render/RoundedPanel.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelTTF.h"

namespace {

constexpr float kPaddingX = 28.0f;
constexpr float kPaddingY = 14.0f;
constexpr ov::RoundedPanelStyle kBubbleStyle{20.0f, {20, 22, 28, 220}, {255, 255, 255, 60}, 2.0f};

}  // namespace

bool addToastBubble(ov::Node& node, const std::string& text, float fontSize) {
  auto* label =
      ov::LabelTTF::create(text, "Arial", fontSize, ov::Size(), ov::TextHAlignment::Center);
  if (!label) return false;
  const ov::Size textSize = label->getContentSize();
  // At least two corner radii high, so the corners fit: text 10 high needs 10 + 28 = 38 and gets
  // 40.
  const ov::Size bubbleSize(
      textSize.width + 2 * kPaddingX,
      std::max(textSize.height + 2 * kPaddingY, 2 * kBubbleStyle.cornerRadius));
  node.setContentSize(bubbleSize);
  node.setAnchorPoint(ov::Vec2(0.5f, 0.5f));
  const ov::Vec2 centre(bubbleSize.width / 2, bubbleSize.height / 2);
  if (ov::Sprite* bubble = ov::RoundedPanel::create(bubbleSize, kBubbleStyle)) {
    bubble->setPosition(centre);
    node.addChild(bubble);
  }
  label->setPosition(centre);
  node.addChild(label);
  return true;
}
