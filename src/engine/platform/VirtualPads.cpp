// A virtual joystick of the controller type gets SDL's standard controller mapping, in which
// button n is the controller button n.
#include "engine/platform/VirtualPads.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "toolchain/Ranges.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "input";

// Pairs a script's button with the SDL button that setButton presses for it.
struct ButtonMapping {
  ScriptCommand::PadAction action;
  SDL_GameControllerButton button;
};

constexpr ButtonMapping kButtons[] = {
    {ScriptCommand::PadAction::A, SDL_CONTROLLER_BUTTON_A},
    {ScriptCommand::PadAction::B, SDL_CONTROLLER_BUTTON_B},
    {ScriptCommand::PadAction::Back, SDL_CONTROLLER_BUTTON_BACK},
    {ScriptCommand::PadAction::Start, SDL_CONTROLLER_BUTTON_START},
    {ScriptCommand::PadAction::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {ScriptCommand::PadAction::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {ScriptCommand::PadAction::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {ScriptCommand::PadAction::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
};

// The device index of the joystick now (indices shift as others come and go); -1 if gone.
int deviceIndexOf(SDL_Joystick* joystick) {
  // The instance id stays the same while the joystick is open, so it is what the shifting indices
  // are compared with.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
  }
  return -1;
}

}  // namespace

VirtualPads::VirtualPads() = default;

// Each disconnect erases the entry it is given, which is what ends the loop.
VirtualPads::~VirtualPads() {
  while (!pads_.empty()) disconnect(pads_.begin()->first);
}

// Closes the handle only; detaching the device is a separate step in disconnect.
void VirtualPads::Close::operator()(_SDL_Joystick* joystick) const {
  SDL_JoystickClose(joystick);
}

bool VirtualPads::connect(int pad) {
  if (pads_.contains(pad)) {
    logWarning(kLog, "virtual controller " + std::to_string(pad) + " is plugged in already");
    return false;
  }
  // Room for every standard axis and button, and no hats: the directions are sent as buttons.
  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  SDL_Joystick* joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
  if (!joystick) {
    logError(kLog, std::string("cannot make a virtual controller: ") + SDL_GetError());
    // The device was attached but could not be opened, so it is taken out again. This comes after
    // the log line because another SDL call may replace the error text.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    return false;
  }
  pads_.emplace(pad, std::unique_ptr<_SDL_Joystick, Close>(joystick));
  return true;
}

void VirtualPads::disconnect(int pad) {
  const auto it = pads_.find(pad);
  if (it == pads_.end()) return;
  // The index is looked up while the joystick is still open, since erasing the entry closes it and
  // the pointer is then dead.
  const int index = deviceIndexOf(it->second.get());
  pads_.erase(it);
  if (index >= 0) SDL_JoystickDetachVirtual(index);
}

void VirtualPads::setButton(int pad, ScriptCommand::PadAction button, bool pressed) {
  const auto it = pads_.find(pad);
  const auto mapping = toolchain::ranges::find(kButtons, button, &ButtonMapping::action);
  // An unplugged pad, or Connect and Disconnect, which have no row in the table, changes nothing.
  if (it == pads_.end() || mapping == std::end(kButtons)) return;
  // SDL applies the new state at its next joystick update, and the button event follows from
  // there.
  SDL_JoystickSetVirtualButton(it->second.get(), mapping->button, pressed ? 1 : 0);
}

}  // namespace ov
