// An axis-aligned rectangle: origin at its lower-left corner, size towards +x and +y.
#pragma once

#include <algorithm>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace ov {

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width * 0.5f; }
  constexpr float midY() const { return origin.y + size.height * 0.5f; }

  // Edges count as inside, so a point on the border of a button hits it.
  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersectsRect(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  // The overlap of two rectangles; an empty rectangle (zero size) when they do not overlap.
  constexpr Rect intersection(const Rect& o) const {
    const float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
    const float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
    if (x1 <= x0 || y1 <= y0) return Rect(x0, y0, 0.0f, 0.0f);
    return Rect(x0, y0, x1 - x0, y1 - y0);
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace ov
