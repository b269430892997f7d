// The one owned instance behind a service's getInstance()/destroyInstance() pair, made on first
// use so that tests can tear a service down and get a fresh one on the next call.
#pragma once

#include <memory>

namespace ov {

template <typename T>
class InstanceSlot {
 public:
  // Returns the held instance, first making it with make() (returning a new T*) when there is
  // none. The slot owns what make() returns.
  template <typename Make>
  static T* get(Make make) {
    std::unique_ptr<T>& instance = slot();
    if (!instance) instance.reset(make());
    return instance.get();
  }

  // The held instance, or null when none has been made since the last reset().
  static T* peek() { return slot().get(); }

  // Deletes the held instance; the next get() makes a new one.
  static void reset() { slot().reset(); }

 private:
  // A function-local static, so the slot exists before any other static asks for a service.
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};

}  // namespace ov
