// A 2x3 affine transform mapping (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
#pragma once

#include <cmath>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace ov {

struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  static constexpr AffineTransform identity() { return {}; }
  static constexpr AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static constexpr AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Rotation by degrees clockwise, the direction node rotations use.
  static AffineTransform rotationClockwise(float degrees) {
    const float r = -degrees * 3.14159265358979f / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Applies only the linear part (directions and offsets).
  constexpr Vec2 applyToVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // (*this) then (then): the result maps p to then.apply(this->apply(p)).
  constexpr AffineTransform concat(const AffineTransform& then) const {
    return {a * then.a + b * then.c,   a * then.b + b * then.d,
            c * then.a + d * then.c,   c * then.b + d * then.d,
            tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
  }

  constexpr float determinant() const { return a * d - b * c; }
  // The inverse; the identity when the transform is singular (a node scaled to zero).
  constexpr AffineTransform inverted() const {
    const float det = determinant();
    if (det == 0.0f) return identity();
    const float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv,
            (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }

  // The axis-aligned bounding box of a transformed rectangle.
  Rect applyToRect(const Rect& r) const;
};

inline Rect AffineTransform::applyToRect(const Rect& r) const {
  const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                     apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::fmin(x0, q.x); x1 = std::fmax(x1, q.x);
    y0 = std::fmin(y0, q.y); y1 = std::fmax(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace ov
