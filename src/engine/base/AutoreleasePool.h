// The pool that owns the first reference of autoreleased objects until the end of the frame.
// The director drains it after every step; tests may drain it themselves.
#pragma once

#include <cstddef>
#include <vector>

namespace ov {

class Ref;

class AutoreleasePool {
 public:
  static AutoreleasePool* getInstance();

  void addObject(Ref* object);
  // Releases every object added before this call, in the order they were added. Objects
  // autoreleased while it runs stay for the next clear.
  void clear();
  bool contains(const Ref* object) const;
  std::size_t size() const { return objects_.size(); }

 private:
  AutoreleasePool() = default;
  std::vector<Ref*> objects_;
};

}  // namespace ov
