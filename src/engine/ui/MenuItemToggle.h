// A menu item that cycles through sub-items (the faces of a switch): activating it moves to the
// next sub-item first and then runs the callback, so the callback reads the new index.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace ov {

class MenuItemToggle : public MenuItem {
 public:
  // Null sub-items are skipped. Index 0 is shown first.
  static MenuItemToggle* createWithCallback(Callback callback,
                                            std::initializer_list<MenuItem*> subItems);

  // Public for ov::create; use the factory above.
  MenuItemToggle();
  bool init(Callback callback, std::vector<MenuItem*> subItems);

  void addSubItem(MenuItem* item);
  const std::vector<RefPtr<MenuItem>>& getSubItems() const { return subItems_; }

  // Shows sub-item index; an index outside the sub-items is ignored.
  void setSelectedIndex(unsigned index);
  unsigned getSelectedIndex() const { return selectedIndex_; }
  // The sub-item shown; null when there are none.
  MenuItem* getSelectedItem() const;

  void activate() override;
  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  std::vector<RefPtr<MenuItem>> subItems_;
  unsigned selectedIndex_ = 0;
};

}  // namespace ov
