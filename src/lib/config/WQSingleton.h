// The process-wide instance of one of the game's manager classes: created on first use, kept
// until released, so that every getInstance()/releaseInstance() pair reads the same. The slot
// itself is the engine's; this only fixes how the game's managers are made.
#pragma once

#include "engine/base/InstanceSlot.h"

template <typename T>
class WQSingleton {
 public:
  // The instance, created on the first call. Made here rather than by std::make_unique so that
  // a class may keep its constructor private and befriend WQSingleton<T>.
  static T* get() {
    return ov::InstanceSlot<T>::get([] { return new T(); });
  }

  // Deletes the instance; the next get() creates a new one.
  static void release() { ov::InstanceSlot<T>::reset(); }
};
