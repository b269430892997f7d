// Only the sub-item shown is a child; the others wait in the list, so hit testing and drawing
// see exactly one face.
#include "engine/ui/MenuItemToggle.h"

namespace ov {

MenuItemToggle::MenuItemToggle() = default;

MenuItemToggle* MenuItemToggle::createWithCallback(Callback callback,
                                                   std::initializer_list<MenuItem*> subItems) {
  return ov::create<MenuItemToggle>(std::move(callback), std::vector<MenuItem*>(subItems));
}

bool MenuItemToggle::init(Callback callback, std::vector<MenuItem*> subItems) {
  if (!MenuItem::init(std::move(callback))) return false;
  for (MenuItem* item : subItems) addSubItem(item);
  return true;
}

void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  subItems_.emplace_back(item);
  // The first sub-item goes on show at once; later ones only join the list.
  if (subItems_.size() == 1) setSelectedIndex(0);
}

MenuItem* MenuItemToggle::getSelectedItem() const {
  return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_].get() : nullptr;
}

void MenuItemToggle::setSelectedIndex(unsigned index) {
  if (index >= subItems_.size()) return;
  // When the first sub-item is added, getSelectedItem already returns it although it is not yet a
  // child, so the parent check skips the removal.
  if (MenuItem* shown = getSelectedItem(); shown && shown->getParent() == this) {
    // Removed without clean-up, as it may be shown again; subItems_ keeps it alive meanwhile.
    removeChild(shown, false);
  }
  selectedIndex_ = index;
  MenuItem* item = subItems_[index].get();
  addChild(item);
  const Size size = item->getContentSize();
  setContentSize(size);
  // An 80 by 40 sub-item is placed at (40, 20).
  item->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void MenuItemToggle::activate() {
  if (isEnabled() && !subItems_.empty()) {
    // Wraps round: with three sub-items, index 2 gives (2 + 1) % 3 = 0. The empty check above
    // prevents a modulo by zero.
    setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned>(subItems_.size()));
  }
  MenuItem::activate();
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Hidden sub-items are set too, so one shown later already matches the toggle.
  for (const RefPtr<MenuItem>& item : subItems_) item->setEnabled(enabled);
}

}  // namespace ov
