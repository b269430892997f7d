// The store places its pictures at fractions of a size (the window, a tile, the panel's board),
// so the art may change size without code changes.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

// The point at `fraction` of `size`, from its lower-left corner.
constexpr ov::Vec2 fractionOf(const ov::Size& size, ov::Vec2 fraction) {
  return {size.width * fraction.x, size.height * fraction.y};
}
