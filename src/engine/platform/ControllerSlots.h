// The game controllers that are plugged in, each in a player slot: the first to arrive is slot
// 1 (the left player), the next slot 2, and a controller plugged in later takes the lowest slot
// that is free. Slots are the device numbers of the keys a controller sends.
#pragma once

#include <map>
#include <memory>

struct _SDL_GameController;

namespace ov {

class ControllerSlots {
 public:
  ControllerSlots();
  ~ControllerSlots();
  ControllerSlots(const ControllerSlots&) = delete;
  ControllerSlots& operator=(const ControllerSlots&) = delete;

  // Opens the controller at the SDL device index and gives it the lowest free slot; 0 when it
  // cannot be opened (or is open already, which keeps its slot).
  int open(int deviceIndex);
  // Closes the controller of the SDL instance id and frees its slot.
  void close(int instanceId);
  // The slot of the controller with the SDL instance id; 0 for an unknown one.
  int slotOf(int instanceId) const;

 private:
  struct Close {
    void operator()(_SDL_GameController* controller) const;
  };
  struct Entry {
    int slot;
    std::unique_ptr<_SDL_GameController, Close> controller;
  };
  std::map<int, Entry> byInstance_;
};

}  // namespace ov
