#include "engine/base/Ref.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace ov {

Ref::~Ref() = default;

void Ref::retain() {
  assert(referenceCount_ > 0 && "retain of a destroyed object");
  ++referenceCount_;
}

void Ref::release() {
  assert(referenceCount_ > 0 && "release of a destroyed object");
  // Going to zero while the pool still owes a release means someone released a reference
  // they never had; the pool would later touch freed memory.
  assert((referenceCount_ > 1 || pendingAutoreleases_ == 0) &&
         "last reference released while the object is still in the autorelease pool");
  if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::getInstance()->addObject(this);
  return this;
}

}  // namespace ov
