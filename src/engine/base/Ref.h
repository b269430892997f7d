// Intrusive reference counting, the ownership model the game's Parts are written in: an object is
// born with one reference, retain/release move the count, and autorelease hands that first
// reference to the pool the director drains after every frame.
#pragma once

#include <utility>

namespace ov {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref();

  void retain();
  // Drops one reference; the object is deleted when the last one goes.
  void release();
  // Hands one reference to the autorelease pool, which releases it when it is drained.
  Ref* autorelease();
  unsigned getReferenceCount() const { return referenceCount_; }

 protected:
  Ref() = default;

 private:
  friend class AutoreleasePool;
  unsigned referenceCount_ = 1;
  unsigned pendingAutoreleases_ = 0;  // references the pool still owes a release
};

// Two-phase creation, the rule every engine and game class follows: default-construct, call
// init(args...), autorelease on success, delete on failure (and yield null). Classes write
//   static Foo* create() { return ov::create<Foo>(); }
template <class T, class... Args>
T* create(Args&&... initArgs) {
  T* object = new T();
  if (object->init(std::forward<Args>(initArgs)...)) {
    object->autorelease();
    return object;
  }
  delete object;
  return nullptr;
}

}  // namespace ov
