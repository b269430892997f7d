// Valuables of the sand-buried temple: a golden scarab, a painted urn, a carved block, an ankh,
// a glyph tablet, a gold mask and a vase with gold inlays.
#include <cmath>
#include <initializer_list>

#include "art/game/Finds.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

// Each function here paints one treasure into a w by h picture, mostly with positions as fractions
// of that size and fixed margins of a few units for the outlines. Painting runs from back to
// front, so a later shape hides the joins of earlier ones. The colours below are shared by several
// finds, and the urn and the vase share one outline helper that only builds a path and leaves the
// painting to its caller.
const Color kGold{0.98, 0.76, 0.2};
const Color kSandstone{0.86, 0.7, 0.46};
const Color kLapis{0.18, 0.3, 0.7};

// Builds a closed path, mirrored about w / 2, that bulges to its full width at 0.55 of the height.
// The neck argument is half the mouth's width: with w 60 and neck 9.6 the mouth runs from 20.4 to
// 39.6.
void vaseOutline(cairo_t* cr, double w, double h, double neck) {
  cairo_move_to(cr, w / 2 - neck, 2.5);
  cairo_line_to(cr, w / 2 + neck, 2.5);
  cairo_curve_to(cr, w / 2 + neck, h * 0.2, w - 2.5, h * 0.3, w - 2.5, h * 0.55);
  cairo_curve_to(cr, w - 2.5, h * 0.82, w * 0.7, h - 2.5, w / 2, h - 2.5);
  cairo_curve_to(cr, w * 0.3, h - 2.5, 2.5, h * 0.82, 2.5, h * 0.55);
  cairo_curve_to(cr, 2.5, h * 0.3, w / 2 - neck, h * 0.2, w / 2 - neck, 2.5);
  cairo_close_path(cr);
}

}  // namespace

void drawScarab(cairo_t* cr, double w, double h) {
  // Legs first so the shell covers their roots.
  for (int side : {-1, 1}) {
    // Hips sit at 0.45, 0.6 and 0.75 of the height and feet at 0.38, 0.58 and 0.78, so the first
    // pair points up and the last pair down, which fans the legs out.
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, w / 2 + side * w * 0.2, h * (0.45 + 0.15 * i));
      cairo_line_to(cr, w / 2 + side * (w / 2 - 3), h * (0.38 + 0.2 * i));
    }
  }
  inkLine(cr, kGold, 3.5);
  oval(cr, w / 2, h * 0.2, w * 0.18, h * 0.14);
  paintBody(cr, kGold);
  oval(cr, w / 2, h * 0.58, w * 0.32, h * 0.38);
  paintBody(cr, kGold, {2.5, 0.2, 0.12});
  // The wing seam runs from 0.25 to 0.94 of the height, just short of the shell's ends at 0.2 and
  // 0.96.
  cairo_move_to(cr, w / 2, h * 0.25);
  cairo_line_to(cr, w / 2, h * 0.94);
  inkLine(cr, kGold, 2.0);
  oval(cr, w / 2 - w * 0.14, h * 0.5, 3, 3);
  oval(cr, w / 2 + w * 0.14, h * 0.5, 3, 3);
  setSource(cr, kLapis);
  cairo_fill(cr);
  glint(cr, w * 0.38, h * 0.36, 4);
}

void drawUrn(cairo_t* cr, double w, double h) {
  const Color clay{0.76, 0.44, 0.26};
  vaseOutline(cr, w, h, w * 0.16);
  paintBody(cr, clay, {2.5, 0.22, 0.12});
  // The lip is 0.56 of the width against 0.32 for the neck, so it overhangs on both sides and
  // hides the flat top of the outline.
  roundedRect(cr, w * 0.22, 2.5, w * 0.56, 5, 2);
  paintBody(cr, clay.lighter(0.1), {2.0});
  roundedRect(cr, 4, h * 0.5, w - 8, 5, 1);
  setSource(cr, {0.22, 0.16, 0.14});
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, w * (0.2 + 0.2 * i), h * 0.66);
    cairo_line_to(cr, w * (0.3 + 0.2 * i), h * 0.74);
    cairo_line_to(cr, w * (0.4 + 0.2 * i), h * 0.66);
  }
  inkLine(cr, clay.lighter(0.4), 2.0);
}

void drawCarvedBlock(cairo_t* cr, double w, double h) {
  roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 4);
  paintBody(cr, kSandstone, {3.0, 0.18, 0.1});
  // A carved eye and wavy lines.
  cairo_move_to(cr, w * 0.25, h * 0.4);
  // Two mirrored curves share their end points at 0.25 and 0.75 of the width; the second runs back
  // to the start, which closes the eye without a straight edge.
  cairo_curve_to(cr, w * 0.4, h * 0.22, w * 0.6, h * 0.22, w * 0.75, h * 0.4);
  cairo_curve_to(cr, w * 0.6, h * 0.55, w * 0.4, h * 0.55, w * 0.25, h * 0.4);
  inkLine(cr, kSandstone, 2.5);
  oval(cr, w / 2, h * 0.39, 3.5, 3.5);
  setSource(cr, kSandstone.darker(0.55));
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    const double y = h * (0.66 + 0.14 * i);
    cairo_move_to(cr, w * 0.18, y);
    // Odd points lie 3 above the line's middle and even ones 3 below. Four steps of 0.16 take the
    // line from 0.18 to 0.82 of the width, leaving equal margins.
    for (int k = 1; k <= 4; ++k) {
      cairo_line_to(cr, w * (0.18 + 0.16 * k), y + (k % 2 ? -3 : 3));
    }
  }
  inkLine(cr, kSandstone, 2.0);
}

void drawAnkh(cairo_t* cr, double w, double h) {
  const double cx = w / 2;
  // The lambda only lays out the path: loop, crossbar and stem. It is passed to tube as a
  // callable, so it must not paint anything itself. The 5.5 margins leave room for the thickness
  // of the tube around the centre line.
  const auto shape = [&] {
    cairo_new_sub_path(cr);
    oval(cr, cx, h * 0.27, w * 0.2, h * 0.15);
    cairo_move_to(cr, 5.5, h * 0.47);
    cairo_line_to(cr, w - 5.5, h * 0.47);
    cairo_move_to(cr, cx, h * 0.43);
    cairo_line_to(cr, cx, h - 5.5);
  };
  tube(cr, shape, kGold, 5, 2.25);
  glint(cr, cx - w * 0.18, h * 0.2, 3.5);
  // The blue boss goes on after the tube because it sits on top of the crossing of bar and stem at
  // 0.47 of the height.
  oval(cr, cx, h * 0.47, 3, 3);
  setSource(cr, kLapis);
  cairo_fill(cr);
}

void drawTablet(cairo_t* cr, double w, double h) {
  const Color slate{0.7, 0.62, 0.52};
  cairo_move_to(cr, 3, h - 2.5);
  cairo_line_to(cr, 3, h * 0.25);
  cairo_curve_to(cr, 3, 2.5, w - 3, 2.5, w - 3, h * 0.25);
  cairo_line_to(cr, w - 3, h - 2.5);
  cairo_close_path(cr);
  paintBody(cr, slate, {2.5, 0.2, 0.1});
  SavedState saved(cr);
  setSource(cr, slate.darker(0.5));
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int row = 0; row < 3; ++row) {
    const double y = h * (0.35 + 0.2 * row);
    for (int col = 0; col < 3; ++col) {
      const double x = w * (0.25 + 0.25 * col);
      // The sum shifts the order by one in each row: circle, chevron, cross, then chevron, cross,
      // circle, then cross, circle, chevron. No row or column repeats a sign.
      switch ((row + col) % 3) {
        case 0:
          cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
          break;
        case 1:
          cairo_move_to(cr, x - 3, y + 3);
          cairo_line_to(cr, x, y - 3);
          cairo_line_to(cr, x + 3, y + 3);
          break;
        default:
          cairo_move_to(cr, x, y - 4);
          cairo_line_to(cr, x, y + 4);
          cairo_move_to(cr, x - 3, y);
          cairo_line_to(cr, x + 3, y);
      }
      // cairo_arc draws a line from the current point to its start if there is one. Dropping the
      // current point after each sign keeps a circle from being tied to the sign before it, as all
      // nine share one path and one stroke.
      cairo_new_sub_path(cr);
    }
  }
  cairo_stroke(cr);
}

void drawGoldMask(cairo_t* cr, double w, double h) {
  // Striped headdress behind the face.
  cairo_move_to(cr, w * 0.2, 3);
  cairo_line_to(cr, w * 0.8, 3);
  cairo_curve_to(cr, w - 3, h * 0.3, w - 3, h * 0.6, w - 3, h * 0.8);
  cairo_line_to(cr, 3, h * 0.8);
  cairo_curve_to(cr, 3, h * 0.6, 3, h * 0.3, w * 0.2, 3);
  cairo_close_path(cr);
  paintBody(cr, kGold, {2.5, 0.15, 0.1});
  {
    SavedState saved(cr);
    cairo_rectangle(cr, 0, 0, w, h * 0.8);
    cairo_clip(cr);
    setSource(cr, kLapis);
    // The stripes start at 0.15, 0.32, 0.49 and 0.66 of the height. They must come before the
    // face, whose oval covers their middle part and leaves them showing only beside it.
    for (int i = 0; i < 4; ++i) {
      const double y = h * (0.15 + 0.17 * i);
      cairo_rectangle(cr, 3, y, w - 6, h * 0.06);
    }
    cairo_fill(cr);
  }
  // Face and beard.
  oval(cr, w / 2, h * 0.45, w * 0.28, h * 0.3);
  paintBody(cr, kGold, {2.5, 0.2, 0.12});
  // The beard starts at 0.74 of the height, slightly above the chin at 0.75, so no gap opens
  // between them.
  roundedRect(cr, w / 2 - 4, h * 0.74, 8, h * 0.24, 3);
  paintBody(cr, kLapis, {2.0});
  // Each side, mirrored by the sign, gets an eye line and then a pupil at its midpoint, 0.13 of
  // the width from the centre. The pupil has to follow the line to stay visible.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, w / 2 + side * w * 0.2, h * 0.4);
    cairo_line_to(cr, w / 2 + side * w * 0.06, h * 0.4);
    inkLine(cr, kGold, 3);
    oval(cr, w / 2 + side * w * 0.13, h * 0.4, 2, 2);
    setSource(cr, {0.15, 0.1, 0.1});
    cairo_fill(cr);
  }
  cairo_move_to(cr, w / 2 - 4, h * 0.6);
  cairo_curve_to(cr, w / 2 - 2, h * 0.63, w / 2 + 2, h * 0.63, w / 2 + 4, h * 0.6);
  inkLine(cr, kGold, 2);
  glint(cr, w * 0.38, h * 0.3, 4);
}

void drawInlaidVase(cairo_t* cr, double w, double h) {
  const Color stone{0.28, 0.26, 0.34};
  vaseOutline(cr, w, h, w * 0.14);
  paintBody(cr, stone, {2.5, 0.2, 0.15});
  SavedState saved(cr);
  // The same outline, neck width included, is laid again as the clip, so the gold bands can be
  // plain full-width rectangles and still end at the vase's curved sides.
  vaseOutline(cr, w, h, w * 0.14);
  cairo_clip(cr);
  for (double y : {h * 0.4, h * 0.7}) {
    cairo_rectangle(cr, 0, y, w, 4);
    setSource(cr, kGold);
    cairo_fill(cr);
  }
  // The lozenges are centred at 0.2, 0.4, 0.6 and 0.8 of the width. Each is 0.16 wide, which
  // leaves gaps of 0.04, and they stand between the two bands.
  for (int i = 0; i < 4; ++i) {
    const double x = w * (0.2 + 0.2 * i);
    cairo_move_to(cr, x, h * 0.46);
    cairo_line_to(cr, x + w * 0.08, h * 0.55);
    cairo_line_to(cr, x, h * 0.64);
    cairo_line_to(cr, x - w * 0.08, h * 0.55);
    cairo_close_path(cr);
    setSource(cr, i % 2 ? kLapis : Color{0.2, 0.7, 0.6});
    cairo_fill(cr);
  }
  glint(cr, w * 0.3, h * 0.32, 4);
}

}  // namespace assetgen::game
