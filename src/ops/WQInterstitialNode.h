// The interstitial as shown over the running scene: the window dimmed, the ad's picture at 80 %
// of the window height in the middle, and a close mark on its upper right corner. A tap on the
// picture opens the ad's link and closes the interstitial; every touch is kept from the scene
// underneath.
#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace ov {
class EventListenerTouchOneByOne;
class Menu;
class MenuItemLabel;
class Sprite;
}  // namespace ov

class WQInterstitialNode : public ov::Node {
 public:
  // The node for the picture file at picturePath, handed to the autorelease pool; null when the
  // picture cannot be loaded.
  static WQInterstitialNode* createWithArguments(const std::string& picturePath,
                                                 const std::string& clickUrl);

  // Removes the interstitial from its parent.
  void onClose();

  const std::string& getClickUrl() const { return clickUrl_; }
  ov::Sprite* getAdPicture() const { return adPicture_; }
  // The close mark: an "X" label item of its own menu.
  ov::MenuItemLabel* getCloseItem() const { return closeItem_; }
  // The close mark's area, in the node's space.
  ov::Rect getCloseMarkBox() const;

  void onEnter() override;
  void onExit() override;

  WQInterstitialNode();
  ~WQInterstitialNode() override;
  bool init(const std::string& picturePath, const std::string& clickUrl);

 private:
  void addCloseMark(const ov::Vec2& corner);

  std::string clickUrl_;
  ov::Sprite* adPicture_ = nullptr;
  ov::Menu* closeMenu_ = nullptr;
  ov::MenuItemLabel* closeItem_ = nullptr;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener_;
};
