/*
 * Keeps up to three face nodes as children of the item and shows at most one at a time. Face
 * setters go through replaceFace, while state changes go to the base class first; both paths end
 * in showCurrentFace. That method works the choice out afresh from isEnabled and isSelected, so
 * faces may be swapped while the item is pressed or disabled.
 */
#include "engine/ui/MenuItemSprite.h"

namespace ov {

MenuItemSprite::MenuItemSprite() = default;

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Callback callback) {
  return ov::create<MenuItemSprite>(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
  return ov::create<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
  if (!MenuItem::init(std::move(callback))) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceFace(RefPtr<Node>& slot, Node* image) {
  // Setting the same node again must not remove and re-add it; setNormalImage still re-reads its
  // size afterwards.
  if (slot.get() == image) return;
  if (slot) removeChild(slot.get(), true);
  slot = image;
  if (image) {
    image->setAnchorPoint(Vec2(0.0f, 0.0f));
    image->setPosition(Vec2(0.0f, 0.0f));
    addChild(image);
  }
  showCurrentFace();
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceFace(normalFace_, image);
  setContentSize(image ? image->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceFace(selectedFace_, image);
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceFace(disabledFace_, image);
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showCurrentFace();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showCurrentFace();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentFace();
}

void MenuItemSprite::showCurrentFace() {
  Node* shown = normalFace_.get();
  // Disabled wins over pressed: an item that is both, without a disabled face, shows the normal
  // one, not the pressed one.
  if (!isEnabled() && disabledFace_) {
    shown = disabledFace_.get();
  } else if (isEnabled() && isSelected() && selectedFace_) {
    shown = selectedFace_.get();
  }
  for (Node* face : {normalFace_.get(), selectedFace_.get(), disabledFace_.get()}) {
    if (face) face->setVisible(face == shown);
  }
}

}  // namespace ov
