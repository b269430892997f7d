// One finger (or the mouse) from down to up. Locations are world points (origin lower left).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vec2.h"

namespace ov {

class Touch : public Ref {
 public:
  Touch(int id, const Vec2& location)
      : id_(id), location_(location), previous_(location), start_(location) {}

  int getId() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }

  // The dispatcher moves the touch; the previous location becomes the old one.
  void moveTo(const Vec2& location) {
    previous_ = location_;
    location_ = location;
  }

 private:
  int id_;
  Vec2 location_, previous_, start_;
};

}  // namespace ov
