// Controllers are kept open while plugged in: SDL sends their button events only then.
#include "engine/platform/ControllerSlots.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "toolchain/Ranges.h"

namespace ov {

ControllerSlots::ControllerSlots() = default;
ControllerSlots::~ControllerSlots() = default;

void ControllerSlots::Close::operator()(_SDL_GameController* controller) const {
  SDL_GameControllerClose(controller);
}

int ControllerSlots::open(int deviceIndex) {
  // Device indices shift as controllers come and go, while an instance id stays with one
  // connection, so the map is keyed by the id.
  const int instanceId = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A second open of the same controller returns the slot it already holds and leaves its entry
  // alone.
  if (byInstance_.contains(instanceId)) return byInstance_.at(instanceId).slot;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) {
    logWarning("input", std::string("cannot open a game controller: ") + SDL_GetError());
    return 0;
  }
  // Tries 1, 2, 3 and so on until no entry holds the number: with slots 1 and 3 taken, the
  // newcomer gets 2.
  int slot = 1;
  while (toolchain::ranges::any_of(byInstance_,
                                   [slot](const auto& e) { return e.second.slot == slot; }))
    ++slot;
  byInstance_.emplace(instanceId,
                      Entry{slot, std::unique_ptr<_SDL_GameController, Close>(controller)});
  return slot;
}

void ControllerSlots::close(int instanceId) {
  // Erasing the entry closes the controller through its deleter; an unknown id erases nothing.
  byInstance_.erase(instanceId);
}

int ControllerSlots::slotOf(int instanceId) const {
  const auto it = byInstance_.find(instanceId);
  return it == byInstance_.end() ? 0 : it->second.slot;
}

}  // namespace ov
