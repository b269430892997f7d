// The button ad as the main menu and the game scene show it: the pulsing picture of the ad the
// button manager chose, showing its pressed picture while held; a tap opens the ad's link and
// moves the manager on to the next ad. Empty while the ads are off or the pictures are missing.
#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace ov

class WQBtnAdNode : public ov::Node {
 public:
  // An empty button node, handed to the autorelease pool; call updateBtnNode() once it is added.
  static WQBtnAdNode* create();

  // Rebuilds the button from the manager's current ad: empty unless the ads are on and the ad's
  // pictures are in the ad picture folder.
  void updateBtnNode();
  // A tap on the button: opens the shown ad's link and lets the manager move on.
  void onClickHandler(ov::Node* sender);

  std::int32_t getShownAdIndex() const { return shownAdIndex_; }
  bool getIsShowing() const { return isShowing_; }

  // Registers with the button manager and listens for taps while on stage.
  void onEnter() override;
  void onExit() override;

  WQBtnAdNode();
  ~WQBtnAdNode() override;

 private:
  bool isOnButton(const ov::Touch& touch) const;
  void showPressed(bool pressed);

  std::int32_t shownAdIndex_ = -1;
  bool isShowing_ = false;
  // The pulsing item and its two faces; children of this node while a button is shown.
  ov::Node* item_ = nullptr;
  ov::Sprite* normalFace_ = nullptr;
  ov::Sprite* pressedFace_ = nullptr;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener_;
};
