#include "engine/ui/MenuItemLabel.h"

namespace ov {

MenuItemLabel::MenuItemLabel() = default;

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
  return ov::create<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, Callback callback) {
  if (!MenuItem::init(std::move(callback))) return false;
  setLabel(label);
  return true;
}

void MenuItemLabel::setLabel(Node* label) {
  if (label_ && label_.get() != label) removeChild(label_.get(), true);
  if (label && label_.get() != label) {
    label->setAnchorPoint(Vec2(0.0f, 0.0f));
    label->setPosition(Vec2(0.0f, 0.0f));
    addChild(label);
    enabledColor_ = label->getColor();
  }
  label_ = label;
  setContentSize(label ? label->getContentSize() : Size());
}

void MenuItemLabel::selected() {
  if (!isSelected()) restingScale_ = getScale();
  MenuItem::selected();
  setScale(restingScale_ * kPressedScale);
}

void MenuItemLabel::unselected() {
  if (isSelected()) setScale(restingScale_);
  MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
  if (label_ && enabled != isEnabled()) {
    if (!enabled) enabledColor_ = label_->getColor();
    label_->setColor(enabled ? enabledColor_ : kDisabledColor);
  }
  MenuItem::setEnabled(enabled);
}

}  // namespace ov
