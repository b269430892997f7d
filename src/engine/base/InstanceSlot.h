// The one owned instance behind a service's getInstance()/destroyInstance() pair, made on first
// use so that tests can tear a service down and get a fresh one on the next call. This is how a
// service of the engine or of the game is made; the program makes and drops them in one place,
// in order.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/Ref.h"

namespace ov {

template <typename T>
class InstanceSlot {
 public:
  // Returns the held instance, first making it with make() (returning a new T*) when there is
  // none. The slot owns what make() returns: an engine object's one reference, anything else
  // outright. A make() that fails (null) leaves the slot empty for the next call to try again.
  template <typename Make>
  static T* get(Make make) {
    Owner& instance = slot();
    if (!instance) instance.reset(make());
    return instance.get();
  }

  // The held instance, or null when none has been made since the last reset(). Also null while
  // reset() destroys the instance, so a service that dies cannot be reached from its own
  // destructor.
  static T* peek() { return slot().get(); }

  // Deletes (or, for an engine object, releases) the held instance; the next get() makes a new
  // one.
  static void reset() { slot().reset(); }

 private:
  struct Drop {
    void operator()(T* instance) const {
      if constexpr (std::is_base_of_v<Ref, T>) {
        instance->release();
      } else {
        delete instance;
      }
    }
  };
  using Owner = std::unique_ptr<T, Drop>;

  // A function-local static, so the slot exists before any other static asks for a service.
  static Owner& slot() {
    static Owner instance;
    return instance;
  }
};

}  // namespace ov
