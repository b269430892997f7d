// The base of the modal panels (help, team information, item information): grows out of the
// screen centre when shown, dims the screen behind it once grown, swallows every touch its own
// buttons do not take, and shrinks away and removes itself when quit.
#pragma once

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"

namespace ov {
class Event;
class Touch;
}  // namespace ov

class WQExitableLayer : public ov::Layer {
 public:
  // A member function of the exit callback's target, taking and returning nothing.
  using ExitSelector = void (ov::Ref::*)();

  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kQuitSeconds = 0.5f;
  static constexpr std::uint8_t kDimAlpha = 160;

  // Derived panels call it first, then build their content.
  bool init() override;
  // Claims every touch from now on, also while the panel grows and shrinks.
  void onEnter() override;
  // Drops the panel's own touch listener (not its children's).
  void onExit() override;
  // Claims the touch, so that nothing beneath the panel receives it.
  virtual bool onTouchBegan(ov::Touch* touch, ov::Event* event);

  // Grows the panel from nothing to full size; the opener calls it once, right after adding the
  // panel to the running scene under EXITABLE_LAYER_TAG.
  virtual void onShow();
  // Calls the exit callback if one is set, takes the dimming away at once and shrinks the panel,
  // which then removes itself from its parent.
  virtual void onQuit();
  // The end of the growth: dims the screen behind the panel.
  virtual void showCallback();
  // The end of the shrink: removes the dimming (if still there) and the panel, with clean-up,
  // which also stops a second shrink begun meanwhile.
  virtual void quitCallback();
  // The target is held until the panel is destroyed; onQuit() calls the selector on it first.
  virtual void setExitCallback(ov::Ref* target, ExitSelector selector);

 private:
  ov::RefPtr<ov::Ref> exitTarget_;
  ExitSelector exitSelector_ = nullptr;
};
