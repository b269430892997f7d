// The button ad as the main menu and the game scene show it: the pulsing picture of the ad the
// button manager chose, showing its pressed picture while held; a tap opens the ad's link and
// moves the manager on to the next ad. Empty while the ads are off or the pictures are missing.
#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "ops/WQBtnAdButton.h"

namespace ov {
class MenuItemSprite;
}  // namespace ov

class WQBtnAdNode : public WQBtnAdButton {
 public:
  // An empty button node, handed to the autorelease pool; call updateBtnNode() once it is added.
  static WQBtnAdNode* create();

  // Rebuilds the button from the manager's current ad: empty unless the ads are on and the ad's
  // pictures are in the ad picture folder.
  void updateBtnNode() override;
  // A tap on the button: opens the shown ad's link and lets the manager move on.
  void onClickHandler(ov::Node* sender);

  std::int32_t getShownAdIndex() const { return shownAdIndex_; }
  bool getIsShowing() const { return isShowing_; }

  // The pulsing menu item of the shown ad; null while the button is empty.
  ov::MenuItemSprite* getItem() const { return item_; }

  // Registered with the button manager while on stage.
  void onEnter() override;
  void onExit() override;

  WQBtnAdNode();
  ~WQBtnAdNode() override;

 private:
  std::int32_t shownAdIndex_ = -1;
  bool isShowing_ = false;
  // A grandchild of this node (through its menu) while a button is shown.
  ov::MenuItemSprite* item_ = nullptr;
};
