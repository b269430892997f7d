/*
 * Holds plain pointers to objects whose release() is postponed until clear(), while each object
 * counts the releases it is still owed.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace ov {

AutoreleasePool* AutoreleasePool::getInstance() {
  // Never destroyed: objects may be autoreleased during static destruction.
  static AutoreleasePool* pool = new AutoreleasePool();
  return pool;
}

void AutoreleasePool::addObject(Ref* object) {
  ++object->pendingAutoreleases_;
  objects_.push_back(object);
}

void AutoreleasePool::clear() {
  std::vector<Ref*> draining;
  draining.swap(objects_);
  for (Ref* object : draining) {
    // Lowered before release(), which asserts that no release is still owed when the last
    // reference goes.
    --object->pendingAutoreleases_;
    object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace ov
