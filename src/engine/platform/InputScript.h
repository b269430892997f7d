// Input scripts drive the game without hands: one command per line, at a time in seconds of
// game time, with coordinates in design points (origin lower left).
//
//   at 2.0 tap 512 300
//   at 3.5 key back
//   at 4.0 drag 800 320 300 320 0.4      (from x y, to x y, duration in seconds)
//   at 6.0 screenshot name.png
//   at 9.0 quit
//   # a comment; blank lines are skipped
//
// What a recorded session is made of (see InputRecorder), and virtual game controllers:
//
//   at 0 seed 42                         (the random source's seed; only at 0)
//   at 1.0 down 0 200 300                (touch id, point; also move, up, cancel)
//   at 1.5 press keyboard p              (device keyboard or pad1, pad2, ...; also release)
//   at 2.0 pad 1 connect                 (a virtual controller in slot order; also disconnect)
//   at 2.5 pad 1 a                       (pressed on its frame, released on the next)
//   at 3.0 background                    (the window lost the focus; also foreground)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"

namespace ov {

struct ScriptCommand {
  enum class Kind {
    Tap,
    Key,
    Drag,
    Screenshot,
    Quit,
    Down,
    Move,
    Up,
    Cancel,
    Press,
    Release,
    Pad,
    Background,
    Foreground,
    Seed,
  };
  // What a virtual controller does: plugged in or out, or one button pressed and let go.
  enum class PadAction { Connect, Disconnect, A, B, Back, Start, Up, Down, Left, Right };

  float at = 0.0f;  // seconds of game time
  Kind kind = Kind::Quit;
  Vec2 from;              // tap point or drag start
  Vec2 to;                // drag end
  float duration = 0.0f;  // drag time
  KeyCode key = KeyCode::None;
  int touchId = 0;  // down, move, up, cancel
  int device = 0;   // press, release: EventKeyboard::kKeyboard or a controller slot
  int pad = 0;      // pad: the virtual controller, from 1
  PadAction padAction = PadAction::Connect;
  std::uint32_t seed = 0;
  std::string file;  // screenshot file
  int line = 0;      // where it was written, for messages
};

class InputScript {
 public:
  // Parses a whole script. False on the first bad line, with "line N: what is wrong" in error;
  // commands is then left empty. Commands come out ordered by time (stable for equal times).
  [[nodiscard]] static bool parse(std::string_view text, std::vector<ScriptCommand>& commands,
                                  std::string& error);
  // The key of a script key name ("back", "enter", "space", "left", "a", "7", "f11", ...); None
  // when unknown.
  static KeyCode keyNamed(std::string_view name);
  // The script name of a key; empty for None.
  static std::string keyName(KeyCode key);
  // The script name of a device: "keyboard", or "pad" and the controller's slot.
  static std::string deviceName(int device);
};

}  // namespace ov
