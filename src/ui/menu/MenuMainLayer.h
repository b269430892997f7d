// The main menu's first layer: the backdrop, the play and store buttons that swing in from the
// right, the menu music, the house-ad button and the back key (close the open panel, else ask
// the platform whether to quit). Each time it enters the stage it offers one house ad shortly
// after, unless an update prompt came up.
#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Layer.h"

namespace ov {
class Event;
class Ref;
}  // namespace ov

class MenuMainLayer : public ov::Layer {
 public:
  // The house ad waits this long after the menu entered the stage.
  static constexpr float kAdDelaySeconds = 0.5f;
  // The two buttons start this fraction of the window width to the right and swing in.
  static constexpr float kSlideFraction = 0.215f;
  static constexpr float kSlideSeconds = 1.0f;

  // A new layer with its slide-in started and the menu music on; autoreleased.
  static MenuMainLayer* create();
  bool init() override;
  // Asks for an update prompt; when none came up, schedules the house ad.
  void onEnter() override;

  // The play button: on to mode selection.
  virtual void norModeCallback(ov::Ref* sender);
  // The store button: the store over the menu.
  virtual void storeCallback(ov::Ref* sender);

  // Only the back key counts: closes the open help or team panel, else asks for the exit view.
  void onKeyReleasedHandler(ov::KeyCode key, ov::Event* event);
  // One dialog ad, or if none was shown one interstitial; each once per run.
  void showWQDialogAndInterstitial(float);
};
