// Plays a parsed input script against game time: taps press on their frame and lift on the
// next, drags move every frame from start to end over their duration (the last move on the
// target itself) and lift there, keys press and release.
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

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::vector<Gesture> gestures_;  // touching now, begun on an earlier frame
  int nextTouchId_ = kFirstTouchId;
};

}  // namespace ov
