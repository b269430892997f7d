// Game controllers made in software, for scripts and tests: each one is an SDL virtual joystick
// of the standard controller layout, so its buttons arrive through the same events (and the
// same plugging in and out) as a real controller's.
#pragma once

#include <map>
#include <memory>

#include "engine/platform/InputScript.h"

struct _SDL_Joystick;

namespace ov {

class VirtualPads {
 public:
  VirtualPads();
  ~VirtualPads();
  VirtualPads(const VirtualPads&) = delete;
  VirtualPads& operator=(const VirtualPads&) = delete;

  // Plugs in the script's controller number pad; false, logged, when SDL cannot make it or it
  // is plugged in already.
  bool connect(int pad);
  // Unplugs it; nothing for a pad that is not plugged in.
  void disconnect(int pad);
  // Presses or lets go of one button; nothing for a pad that is not plugged in.
  void setButton(int pad, ScriptCommand::PadAction button, bool pressed);

 private:
  struct Close {
    void operator()(_SDL_Joystick* joystick) const;
  };
  std::map<int, std::unique_ptr<_SDL_Joystick, Close>> pads_;
};

}  // namespace ov
