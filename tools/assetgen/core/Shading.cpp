// Shading of the drawing kit.
#include "core/Shading.h"

#include <algorithm>

namespace assetgen {

// The gradient axis runs from the top left of b to a point 60% along its bottom edge: a 100 x 50
// box at the origin gives (0,0) to (60,50). The lower right corner lies past the end of that axis,
// where Cairo goes on with the last stop, so it stays in the dark tone. The three stops share
// base.a, so shading changes the colour but not the opacity.
void shadeFill(cairo_t* cr, Color base, Box b) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.6, b.bottom());
  const Color light = base.lighter(0.3);
  const Color dark = base.darker(0.28);
  cairo_pattern_add_color_stop_rgba(gradient, 0.0, light.r, light.g, light.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.45, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1.0, dark.r, dark.g, dark.b, base.a);
  cairo_set_source(cr, gradient);
  // Keeps the path, because paintShape strokes the same path next.
  cairo_fill_preserve(cr);
  // Drops only this function's reference. The context still holds the gradient as its source, so a
  // caller must set a new source before drawing in another colour.
  cairo_pattern_destroy(gradient);
}

// The outline goes on after the fill, so its inner half covers the edge of the shading. Line width
// and join stay set on cr afterwards.
void paintShape(cairo_t* cr, Color base, Box bounds, double outlineWidth) {
  shadeFill(cr, base, bounds);
  setSource(cr, base.outline());
  cairo_set_line_width(cr, outlineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void glossHighlight(cairo_t* cr, Box box, double radius) {
  const Box band{box.x + box.w * 0.08, box.y + box.h * 0.08, box.w * 0.84, box.h * 0.4};
  // The radius is capped at half the band's height so the corner arcs cannot overlap: a 100 x 50
  // box gives an 84 x 20 band and a radius of at most 10.
  roundedRectPath(cr, band, std::min(radius, band.h / 2));
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, band.y, 0, band.bottom());
  cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0.05);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void glint(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  starPath(cr, cx, cy, size, size * 0.22, 4);
  cairo_fill(cr);
  cairo_restore(cr);
}

void softGlow(cairo_t* cr, double cx, double cy, double radius, Color c) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, c.r, c.g, c.b, c.a);
  // The outer stop repeats the colour with zero alpha, so only the opacity fades and the hue holds
  // up to the rim.
  cairo_pattern_add_color_stop_rgba(gradient, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, gradient);
  circlePath(cr, cx, cy, radius);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void contactShadow(cairo_t* cr, Box box) {
  cairo_save(cr);
  cairo_translate(cr, box.cx(), box.cy());
  // Scaling a unit circle turns both path and gradient into the same ellipse: an 80 x 20 box gives
  // half axes of 40 and 10. Width and height must not be zero, since Cairo puts the context into a
  // lasting error state on a scale that cannot be inverted.
  cairo_scale(cr, box.w / 2, box.h / 2);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 0.12, 0.06, 0.03, 0.45);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 0.12, 0.06, 0.03, 0);
  cairo_set_source(cr, gradient);
  circlePath(cr, 0, 0, 1);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
}

}  // namespace assetgen
