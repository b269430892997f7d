// A menu item showing a label (or any node): the label fills the item's box, grows by a fifth
// about its centre while pressed, and turns grey while disabled.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/MenuItem.h"

namespace ov {

class MenuItemLabel : public MenuItem {
 public:
  static constexpr float kPressedScale = 1.2f;
  static constexpr Color3B kDisabledColor{126, 126, 126};

  static MenuItemLabel* create(Node* label, Callback callback = {});

  // Public for ov::create; use the factory above.
  MenuItemLabel();
  bool init(Node* label, Callback callback);

  // Replaces the label; the item takes its content size. Call again after the label's text
  // changed its size.
  void setLabel(Node* label);
  Node* getLabel() const { return label_.get(); }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;

 private:
  RefPtr<Node> label_;
  float restingScale_ = 1.0f;
  Color3B enabledColor_;
};

}  // namespace ov
