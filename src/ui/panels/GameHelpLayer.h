// The teaching of a new player: sixteen short explanations over the paused level, one per tap,
// with a blinking hand pointing at what is explained and, for some steps, a sample item or
// animal; under each, how to go on with the mouse or a key. It is shown once at a level start while
// the teaching flag is set, and clears the flag.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/LayerColor.h"

namespace ov {
class LabelBMFont;
class Sprite;
}  // namespace ov

// The number of steps.
inline constexpr int max_step = 16;
// The tag of the sample item or animal of a step.
inline constexpr int tag_goods = 0x7e9c;

class GameHelpLayer : public ov::LayerColor {
 public:
  static constexpr ov::Color4B kDimColor{20, 20, 20, 100};
  static constexpr int kZOrder = 4;
  static constexpr float kHandBlinkSeconds = 1.0f;
  static constexpr int kHandBlinksPerCycle = 2;

  // Pauses the level, puts a new teaching panel on the running scene and clears the teaching
  // flag (it is stored with the next save).
  static void showHelpLayer();

  // A panel showing step 0; autoreleased, or null.
  static GameHelpLayer* create();
  bool init() override;
  // Each touch while on stage advances one step and goes no further.
  void onEnter() override;
  // Resumes the level as the panel goes.
  void onExit() override;

  // Shows step `step` (its text, the hand at its place and its sample); from max_step on it
  // removes the panel, which ends the teaching.
  void setTeachInfoByStep(int step);
  // Takes the panel away from its parent.
  void removeSelf();

  // The step of the teaching shown, its text and the pointing hand (children of the panel).
  int getTeachStep() const { return teachStep; }
  ov::LabelBMFont* getTeachLabel() const { return teachLabel; }
  // The line under the step's text that says how to go on with the mouse or a key.
  ov::LabelBMFont* getGoOnLabel() const { return goOnLabel; }
  ov::Sprite* getTeachHand() const { return teachHand; }

 private:
  // Children of the panel.
  ov::LabelBMFont* teachLabel = nullptr;
  ov::LabelBMFont* goOnLabel = nullptr;
  ov::Sprite* teachHand = nullptr;
  int teachStep = 0;
  int demoKind = 0;  // the current step's sample: 0 none, 1 an item picture, 2 an animal
  ov::RefPtr<ov::EventListenerTouchOneByOne> touchListener;
};
