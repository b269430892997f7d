// The panel over a paused level: it dims the level, drops a column of four buttons (music on/off,
// resume, restart, main menu) in from the top and, after a choice, lifts the column away and only
// then tells the level controller what to do.
#pragma once

#include <cstdint>

#include "data/WQDataChangeListener.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/KeyCode.h"
#include "engine/render/LayerColor.h"
#include "ui/WQExitableNode.h"

namespace ov {
class Event;
class Menu;
class MenuItemToggle;
class Ref;
class Touch;
}  // namespace ov

// What the panel does once it has left.
enum PauseChoice : std::int32_t {
  PAUSE_BACK_TO_MENU = 0,
  PAUSE_MUSIC = 1,  // the music was switched; the panel stays
  PAUSE_RESUME = 2,
  PAUSE_RESTART = 3,
};

class PauseLayer : public ov::LayerColor, public WQExitableNode, public WQDataChangeListener {
 public:
  static constexpr ov::Color4B kDimColor{20, 20, 20, 120};
  static constexpr float kDropSeconds = 0.5f;
  static constexpr float kDropElasticPeriod = 0.3f;
  static constexpr float kLiftSeconds = 0.8f;
  static constexpr float kButtonScale = 0.85f;

  // A panel with its buttons built, not yet shown; autoreleased, or null when it cannot be made.
  static PauseLayer* create();
  bool init() override;
  // Claims and swallows every touch, and listens for the back key and for data changes, while on
  // stage.
  void onEnter() override;
  void onExit() override;

  // Pauses the level and drops the panel in over the running scene.
  void showPauseLayer();

  // Shows the audio switch's state on the music toggle, so it follows a switch flipped elsewhere.
  void datachangeHandler() override;
  // The music toggle, after it has switched its face: sets the audio switch and restarts or
  // stops the game music; the panel stays, or, when it is already leaving, leaves as chosen.
  void musicCallback(ov::Ref* sender);
  // The three choices that close the panel; each is accepted once, while the panel takes choices.
  void continueCallback();
  void restartCallback();
  void backToMenuCallback();
  // The back key's path: resumes the level, whether or not the panel takes choices yet.
  void onQuit() override;
  // The gear beside the column: opens the options panel over this one while choices are taken.
  void optionsCallback();

  // Pauses the level, drops the buttons in and puts the panel on the running scene.
  void moveIn();
  // Lifts the buttons out; removeFromScene() follows.
  void moveOut();
  // Removes the panel, then runs the chosen action on the level controller.
  void removeFromScene();

  // Claims the touch so nothing beneath the panel receives it.
  bool onTouchBeganHandler(ov::Touch* touch, ov::Event* event);
  // The back key released: the resume choice; every other key is ignored.
  void onKeyReleasedHandler(ov::KeyCode key, ov::Event* event);

  // The panel's children and state, for reading.
  ov::Menu* getButtonMenu() const { return btnMenu; }
  ov::MenuItemToggle* getMusicToggle() const { return musicToggle; }
  PauseChoice getSelectedAction() const { return selectedAction; }
  bool acceptsChoice() const { return canTouch; }

 private:
  // Plays the button sound, remembers the choice and lifts the panel away.
  void choose(PauseChoice choice);

  ov::Menu* btnMenu = nullptr;                // a child; the column that moves in and out
  ov::MenuItemToggle* musicToggle = nullptr;  // a child of btnMenu
  ov::Menu* optionsMenu = nullptr;            // a child; the gear beside the column
  PauseChoice selectedAction = PAUSE_BACK_TO_MENU;
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener;
  ov::RefPtr<ov::EventListenerKeyboard> keyboardListener;
  bool canTouch = false;
};
