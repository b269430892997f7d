// The process-wide instance of one of the game's manager classes: created on first use, kept
// until released, so that every getInstance()/releaseInstance() pair reads the same.
#pragma once

#include <memory>

template <typename T>
class WQSingleton {
 public:
  // The instance, created on the first call. Made here rather than by std::make_unique so that
  // a class may keep its constructor private and befriend WQSingleton<T>.
  static T* get() {
    std::unique_ptr<T>& instance = slot();
    if (!instance) instance.reset(new T());
    return instance.get();
  }

  // Deletes the instance; the next get() creates a new one.

  static void release() { slot().reset(); }

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
