// The desktop's dialogs: a message on a rounded panel with a row of buttons, over a dimmed
// running scene whose touches and back key it swallows while it shows. Pressing a button closes
// the dialog, then runs the button's action; the back key presses the last button that only
// closes (none in a dialog that cannot be declined). One dialog shows at a time; a new one
// replaces it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"

struct DesktopDialogButton {
  std::string caption;
  std::function<void()> action;  // empty: the button only closes the dialog
};

class DesktopDialog : public ov::Layer {
 public:
  static constexpr float kFontSize = 28.0f;
  static constexpr float kMessageWidth = 680.0f;  // points; longer lines wrap
  static constexpr float kButtonScale = 0.55f;    // of the "btn_nor.png" face
  // Messages come from the remote document; a longer one is cut to what the window can show.
  static constexpr std::size_t kMaxMessageBytes = 400;

  // Shows the dialog over the running scene; null when no scene is running.
  static DesktopDialog* show(const std::string& message, std::vector<DesktopDialogButton> buttons);

  static DesktopDialog* create(const std::string& message,
                               std::vector<DesktopDialogButton> buttons);
  // Public for ov::create; use the factories above.
  bool init(const std::string& message, std::vector<DesktopDialogButton> buttons);

  const std::string& getMessage() const { return message_; }
  std::vector<std::string> getCaptions() const;
  // The centre of button index in world points, where a tap presses it.
  ov::Vec2 getButtonPosition(std::size_t index) const;
  // What a tap on button index does: closes the dialog, then runs the button's action.
  void press(std::size_t index);

 private:
  void addPanel(const std::string& wrappedMessage);
  void addButtons();

  std::string message_;
  std::vector<DesktopDialogButton> buttons_;
  std::vector<ov::Vec2> buttonPositions_;
  void onBackKey();

  ov::RefPtr<ov::EventListenerTouchOneByOne> swallower_;
  ov::RefPtr<ov::EventListenerKeyboard> backKey_;
};
