// One prop button of a level: its stock from the game data, lit while the prop can be used and
// dimmed otherwise. A tap uses one prop, applies it, runs a pie countdown over the button for
// the prop's duration and takes the prop back at the end.
#pragma once

#include "data/WQDataChangeListener.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/LabelAtlas.h"

namespace ov {
class Event;
class Touch;
}  // namespace ov

class PropButton : public ov::Node, public WQDataChangeListener {
 public:
  // A button for the power prop until setPropIndex() says otherwise.
  static PropButton* create();
  // Builds the icon, the hidden countdown and the stock badge, all centred on the origin.
  bool init() override;
  // Starts hearing taps (fixed priority 1, swallowing) and game-data changes.
  void onEnter() override;
  // Stops hearing both.
  void onExit() override;

  // Makes this the button of prop i (0 to 4) and shows its state.
  void setPropIndex(int i);
  // Lights or dims the button by the stock (the bomb also needs a hook holding something) and
  // shows the stock count.
  void updatePropState();
  // updatePropState(): the stock or the hooks' loads may have changed.
  void datachangeHandler() override;

  // Claims a touch that begins on the icon, so the play field never sees it.
  bool onTouchBegan(ov::Touch* touch, ov::Event* event);
  // A claimed touch that ends on the icon uses the prop, unless dimmed or already running.
  void onTouchEnded(ov::Touch* touch, ov::Event* event);
  // Uses one prop: takes it from the stock, starts the countdown and applies the prop.
  void activeHandler();
  // The end of the countdown: hides it, takes the prop back and shows the state again.
  void progressCallback();
  // Shows the lit faces and accepts taps.
  void normalHandler();
  // Shows the dimmed faces and ignores taps.
  void disableHanler();

  // Stops a running countdown without taking the prop back (the level reset already did).
  void reset();
  // Holds the countdown, so a running prop's time stands still; once only.
  void pause() override;
  // Lets the countdown go on after pause().
  void resume() override;

  // Which prop the button sells and where it stands in its use: running, spent, held by a pause.
  int getPropIndex() const { return propIndex; }
  bool isActive() const { return active; }
  bool isDisabled() const { return disabled; }
  bool isButtonPaused() const { return paused; }
  // The icon's size, which is the button's size for layout and taps.
  ov::Size getButtonSize() const;
  ov::Sprite* getIcon() const { return icon; }
  ov::ProgressTimer* getOverlay() const { return overlay; }
  ov::Sprite* getCountBg() const { return countBg; }
  ov::LabelAtlas* getCountLabel() const { return countLabel; }

 private:
  bool isAvailable() const;

  int propIndex = 0;
  int duration = 0;
  // Children: the node's child list keeps them alive.
  ov::Sprite* icon = nullptr;
  ov::ProgressTimer* overlay = nullptr;
  ov::Sprite* countBg = nullptr;
  ov::LabelAtlas* countLabel = nullptr;
  ov::Rect touchRect;
  bool active = false;
  bool disabled = false;
  bool paused = false;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener;
};
