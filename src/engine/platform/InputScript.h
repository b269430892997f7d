// Input scripts drive the game without hands: one command per line, at a time in seconds of
// game time, with coordinates in design points (origin lower left).
//
//   at 2.0 tap 512 300
//   at 3.5 key back
//   at 4.0 drag 800 320 300 320 0.4      (from x y, to x y, duration in seconds)
//   at 6.0 screenshot name.png
//   at 9.0 quit
//   # a comment; blank lines are skipped
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"

namespace ov {

struct ScriptCommand {
  enum class Kind { Tap, Key, Drag, Screenshot, Quit };

  float at = 0.0f;  // seconds of game time
  Kind kind = Kind::Quit;
  Vec2 from;              // tap point or drag start
  Vec2 to;                // drag end
  float duration = 0.0f;  // drag time
  KeyCode key = KeyCode::None;
  std::string file;  // screenshot file
  int line = 0;      // where it was written, for messages
};

class InputScript {
 public:
  // Parses a whole script. False on the first bad line, with "line N: what is wrong" in error;
  // commands is then left empty. Commands come out ordered by time (stable for equal times).
  [[nodiscard]] static bool parse(std::string_view text, std::vector<ScriptCommand>& commands,
                                  std::string& error);
  // The key of a script key name ("back", "enter", "space", "left", ...); None when unknown.
  static KeyCode keyNamed(std::string_view name);
};

}  // namespace ov
