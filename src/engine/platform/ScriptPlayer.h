// Plays a parsed input script against game time: taps press on their frame and lift on the
// next, drags move every frame from start to end over their duration (the last move on the
// target itself) and lift there, keys press and release. Recorded touches and key changes go
// out as they were written; a virtual controller's button lifts on the frame after its press.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/platform/InputScript.h"

namespace ov {

// Where the played input goes (the desktop loop forwards it to the event dispatcher).
class ScriptSink {
 public:
  virtual ~ScriptSink() = default;
  virtual void touchBegan(int id, Vec2 location) = 0;
  virtual void touchMoved(int id, Vec2 location) = 0;
  virtual void touchEnded(int id, Vec2 location) = 0;
  virtual void keyPressed(KeyCode key) = 0;  // pressed and released
  virtual void screenshot(const std::string& file) = 0;
  virtual void quit() = 0;
  // Recorded input: a cancelled touch, one key going down or up on a device.
  virtual void touchCancelled(int /*id*/, Vec2 /*location*/) {}
  virtual void keyChanged(KeyCode /*key*/, int /*device*/, bool /*pressed*/) {}
  // A virtual controller is plugged in or out, or one of its buttons changes.
  virtual void padConnected(int /*pad*/, bool /*connected*/) {}
  virtual void padButton(int /*pad*/, ScriptCommand::PadAction /*button*/, bool /*pressed*/) {}
  // The window went to the background (lost the focus) or came back.
  virtual void lifecycle(bool /*background*/) {}
};

class ScriptPlayer {
 public:
  // Touch ids of scripted gestures start here, clear of the mouse (0) and real fingers.
  static constexpr int kFirstTouchId = 1000;

  explicit ScriptPlayer(std::vector<ScriptCommand> commands);

  // Delivers everything due at gameTime (seconds since the first frame), called once per frame
  // before the frame runs.
  void advance(double gameTime, ScriptSink& sink);
  bool finished() const;

 private:
  struct Gesture {
    int id;
    Vec2 from, to;
    double start, end;
  };

  void moveGestures(double gameTime, ScriptSink& sink);
  void start(const ScriptCommand& command, double gameTime, ScriptSink& sink);
  void startPad(const ScriptCommand& command, ScriptSink& sink);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  struct HeldButton {
    int pad;
    ScriptCommand::PadAction button;
  };

  std::vector<Gesture> gestures_;        // touching now, begun on an earlier frame
  std::vector<HeldButton> heldButtons_;  // pressed on an earlier frame
  int nextTouchId_ = kFirstTouchId;
};

}  // namespace ov
