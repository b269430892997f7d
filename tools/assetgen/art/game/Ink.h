// The painting vocabulary of the gameplay pictures, on top of the shared drawing kit: the
// cartoon body fill (base, lower-right shadow crescent, upper-left highlight crescent, a dark
// rim of the same hue), lumpy organic outlines and a few centre-and-radius path shortcuts.
#pragma once

#include <cairo.h>

#include <functional>

#include "core/Style.h"

namespace assetgen::game {

using assetgen::Color;

// Saves the Cairo state for one scope, so a helper can translate, clip or scale freely.
class SavedState {
 public:
  explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~SavedState() { cairo_restore(cr_); }
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  cairo_t* cr_;
};

struct BodyLook {
  double outline = kOutlineWidth;  // stroke width of the dark rim
  double shadow = 0.16;            // shadow crescent depth, as a share of the shape's smaller side
  double highlight = 0.1;          // highlight crescent depth, likewise
};

// Paints the current path as a shaded cartoon body and consumes the path.
void paintBody(cairo_t* cr, Color base, const BodyLook& look = {});
// Same, but leaves the rim off (for parts drawn inside another body's outline).
void paintFlat(cairo_t* cr, Color base, const BodyLook& look = {});
// Strokes the current path as a dark line of the given colour family and consumes it.
void inkLine(cairo_t* cr, Color family, double width);
// Strokes the current path as a round-capped line of exactly this colour and consumes it.
void solidLine(cairo_t* cr, Color colour, double width);
// Strokes the path `trace` builds as a round-capped tube of `colour`, `width` wide, with a dark
// rim of `rim` on each side (arms, tails, handles, wire).
void tube(cairo_t* cr, const std::function<void()>& trace, Color colour, double width,
          double rim = 2.0);

// Deterministic value noise in [0, 1) from a seed and an index.
double noise(unsigned seed, unsigned index);

// A smooth closed lump around (cx, cy): `lumps` control points whose radii vary by `jitter`
// (share of the radius), seeded so each item keeps its own shape from build to build.
void lumpPath(cairo_t* cr, double cx, double cy, double rx, double ry, int lumps, double jitter,
              unsigned seed);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void oval(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace assetgen::game
