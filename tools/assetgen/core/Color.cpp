// Colour arithmetic of the drawing kit.
#include "core/Color.h"

namespace assetgen {

Color Color::mix(Color other, double t) const {
  return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a};
}

Color Color::desaturated(double amount) const {
  const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
  return mix(Color{grey, grey, grey, a}, amount);
}

void setSource(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

}  // namespace assetgen
