// The process-wide instance of one class of the operations layer: created on first use, kept
// until released, so that every getInstance()/releaseInstance() pair reads the same.
#pragma once

#include <memory>

template <typename T>
class WQSingleton {
 public:
  static T* get() {
    std::unique_ptr<T>& instance = slot();
    if (!instance) instance = std::make_unique<T>();
    return instance.get();
  }

  static void release() { slot().reset(); }

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> instance;
    return instance;
  }
};
