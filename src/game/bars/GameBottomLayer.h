// The buttons over the play field: pause in the lower right corner and, outside contest mode,
// the five prop buttons. It also answers the back key during a level.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Layer.h"

class PropButton;

class GameBottomLayer : public ov::Layer {
 public:
  static GameBottomLayer* create();
  // Lays out the pause button and, unless the mode is contest, the prop buttons.
  bool init() override;
  // Starts hearing the back key (bound to the layer, so it falls silent while it is paused).
  void onEnter() override;
  // Stops hearing the back key.
  void onExit() override;

  // Opens the pause panel, only while a started level runs.
  void pauseBtnCallback();
  // Pauses every prop button (their countdowns stand still), then the layer.
  void pause() override;
  // Resumes every prop button, then the layer.
  void resume() override;
  // Stops every running countdown and shows each button's stock afresh.
  void resetLayer();

  // The button of prop i (0 to 4), or null (contest mode, or out of range).
  PropButton* getPropButton(int i) const;

 private:
  // Closes the panel over the level if one is up, otherwise acts as the pause button.
  void onBackKey();

  ov::RefPtr<ov::EventListenerKeyboard> backKeyListener;
};
