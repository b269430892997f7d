// The main menu's bottom row, which rises from below the window: help, team information, the
// music switch, rating and (where the channel allows) more games.
#pragma once

#include "data/WQDataChangeListener.h"
#include "engine/scene/Layer.h"

namespace ov {
class MenuItemToggle;
class Ref;
}  // namespace ov

class MenuBottomLayer : public ov::Layer, public WQDataChangeListener {
 public:
  static constexpr float kRiseSeconds = 2.0f;
  // Slot of the music switch in the row; the buttons take the others.
  static constexpr int kMusicSlot = 2;

  // A new layer with its rise started; autoreleased.
  static MenuBottomLayer* create();
  bool init() override;
  // Listens for data changes while on stage, so the music switch follows the audio switch
  // whatever flips it.
  void onEnter() override;
  void onExit() override;
  // Shows the audio switch's state on the music switch.
  void datachangeHandler() override;

  // Open the help or team panel over the menu.
  virtual void helpCallback(ov::Ref* sender);
  virtual void teamInfoCallback(ov::Ref* sender);
  // The switch has already flipped: index 0 is music on. Sets the audio switch, restarts the
  // menu music accordingly and tells the data listeners.
  virtual void musicCallback(ov::Ref* sender);
  // The row shows no achievement button; kept for the row's set of actions.
  virtual void achievementCallback(ov::Ref* sender);
  // Rate the game in the store.
  virtual void commentCallback(ov::Ref* sender);
  // The channel's more-games page.
  virtual void moreGameCallback(ov::Ref* sender);

  // The music switch of the row, showing the audio switch's state.
  ov::MenuItemToggle* getMusicToggle() const { return musicToggle_; }

 private:
  ov::MenuItemToggle* musicToggle_ = nullptr;  // held by the row's menu
};
