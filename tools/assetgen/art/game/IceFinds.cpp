// Valuables of the frozen ice cave: ice cubes and blocks, cyan crystals, a frost star, a fish
// frozen in ice, a pearl clam, a snowball, a mammoth tusk and gold locked in clear ice.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "art/game/Finds.h"
#include "art/game/Ink.h"
#include "art/game/Minerals.h"

namespace assetgen::game {
namespace {

const Color kIce{0.7, 0.9, 0.98};
const Color kCyan{0.3, 0.85, 0.95};

// The body is painted into a group and laid down once at alpha. Applying alpha to fill, crescents
// and outline separately would let each show through the next. The rounded path laid before the
// push is still current inside the group.
void icePane(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  roundedRect(cr, x, y, w, h, std::min(w, h) * 0.18);
  cairo_push_group(cr);
  paintBody(cr, kIce, {2.5, 0.15, 0.15});
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  // Frost streaks.
  SavedState saved(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_set_line_width(cr, 2.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Both streaks share one stroke in the upper left corner, with coordinates relative to the
  // pane's own x and y.
  cairo_move_to(cr, x + w * 0.18, y + h * 0.3);
  cairo_line_to(cr, x + w * 0.3, y + h * 0.18);
  cairo_move_to(cr, x + w * 0.18, y + h * 0.48);
  cairo_line_to(cr, x + w * 0.45, y + h * 0.2);
  cairo_stroke(cr);
}

// The crystal grows upwards from its base point. Translating before rotating makes it pivot about
// that base; a positive tilt leans it right. The shading is computed in the turned space, so its
// highlight direction tilts too.
void crystal(cairo_t* cr, double baseX, double baseY, double len, double width, double tilt,
             Color colour) {
  SavedState saved(cr);
  cairo_translate(cr, baseX, baseY);
  cairo_rotate(cr, tilt);
  cairo_move_to(cr, -width / 2, 0);
  cairo_line_to(cr, -width / 2, -len * 0.75);
  cairo_line_to(cr, 0, -len);
  cairo_line_to(cr, width / 2, -len * 0.75);
  cairo_line_to(cr, width / 2, 0);
  cairo_close_path(cr);
  paintBody(cr, colour, {2.0, 0.3, 0.25});
  // A pale ridge from the tip almost to the foot, stroked after the body so that the fill does not
  // cover it.
  cairo_move_to(cr, 0, -len);
  cairo_line_to(cr, 0, -len * 0.1);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

}  // namespace

void drawIceCube(cairo_t* cr, double w, double h) {
  icePane(cr, 2.5, 2.5, w - 5, h - 5, 0.92);
  glint(cr, w * 0.7, h * 0.3, 3.5);
}

void drawCrystalCluster(cairo_t* cr, double w, double h) {
  // The outer crystals go first, the tall one covers their inner sides, and the mound hides all
  // three feet. The middle one starts at h - 3 and is h - 6 long, so its tip is at y = 3.
  const double base = h - 4;
  crystal(cr, w * 0.32, base, h * 0.6, w * 0.18, -0.32, kCyan.lighter(0.2));
  crystal(cr, w * 0.68, base, h * 0.55, w * 0.18, 0.32, kCyan);
  crystal(cr, w * 0.5, base + 1, h - 6, w * 0.26, 0.0, kCyan.lighter(0.1));
  oval(cr, w / 2, base, w * 0.4, 3.5);
  paintBody(cr, {0.62, 0.72, 0.8}, {2.0, 0.2, 0.1});
  glint(cr, w * 0.45, h * 0.3, 4);
}

void drawFrozenFish(cairo_t* cr, double w, double h) {
  const Color fish{0.95, 0.55, 0.3};
  const double cy = h / 2;
  // Body and tail are one closed path: over the back from the nose, round the tail fan, then along
  // the belly to the nose again. A single outline thus encloses both.
  cairo_move_to(cr, w * 0.12, cy);
  cairo_curve_to(cr, w * 0.25, h * 0.18, w * 0.55, h * 0.2, w * 0.7, cy);
  cairo_line_to(cr, w * 0.88, h * 0.25);
  cairo_line_to(cr, w * 0.88, h * 0.75);
  cairo_line_to(cr, w * 0.7, cy);
  cairo_curve_to(cr, w * 0.55, h * 0.8, w * 0.25, h * 0.82, w * 0.12, cy);
  cairo_close_path(cr);
  paintBody(cr, fish, {2.0, 0.25, 0.12});
  oval(cr, w * 0.24, cy - 1.5, 2.2, 2.2);
  setSource(cr, {0.15, 0.1, 0.1});
  cairo_fill(cr);
  // The pane goes over the finished fish, and its alpha of 0.55 is what lets the fish show
  // through; a value near 1 would bury it.
  icePane(cr, 2.5, 2.5, w - 5, h - 5, 0.55);
}

void drawPearlClam(cairo_t* cr, double w, double h) {
  const Color shell{0.92, 0.72, 0.78};
  const double hinge = h * 0.62;
  // Upper shell open behind the pearl.
  cairo_move_to(cr, 3, hinge);
  cairo_curve_to(cr, 3, 2.5, w - 3, 2.5, w - 3, hinge);
  cairo_close_path(cr);
  paintBody(cr, shell.darker(0.08), {2.5, 0.15, 0.1});
  // Both radii use h, which keeps the pearl round. It reaches 0.04 h below the hinge, and the
  // front shell painted next covers that part, so the pearl seems to sit inside.
  oval(cr, w / 2, hinge - h * 0.16, h * 0.2, h * 0.2);
  paintBody(cr, {0.97, 0.94, 0.9}, {2.0, 0.25, 0.15});
  glint(cr, w / 2 - h * 0.07, hinge - h * 0.24, 3.5);
  cairo_move_to(cr, 3, hinge);
  cairo_curve_to(cr, w * 0.2, h - 2.5, w * 0.8, h - 2.5, w - 3, hinge);
  cairo_close_path(cr);
  paintBody(cr, shell, {2.5, 0.2, 0.1});
  // Three ribs fan out from the bottom centre to w/4, w/2 and 3w/4; they collect in one path that
  // is stroked after the loop.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, w / 2, h - 4);
    cairo_line_to(cr, w * i / 4.0, hinge + 2);
  }
  inkLine(cr, shell.lighter(0.2), 1.5);
}

void drawSnowball(cairo_t* cr, double w, double h) {
  // A fixed seed gives the same ball on each run. Its jitter of 0.08 pulls points in by less than
  // a tenth, keeping it rounder than the potato.
  lumpPath(cr, w / 2, h / 2, w / 2 - 2.5, h / 2 - 2.5, 9, 0.08, 65);
  paintBody(cr, {0.94, 0.97, 1.0}, {2.5, 0.22, 0.1});
  for (int i = 0; i < 4; ++i) {
    oval(cr, w * (0.3 + 0.4 * noise(65, i)), h * (0.35 + 0.4 * noise(66, i)), 1.6, 1.6);
    setSource(cr, {0.72, 0.82, 0.95});
    cairo_fill(cr);
  }
}

void drawIceBlock(cairo_t* cr, double w, double h) {
  icePane(cr, 2.5, 2.5, w - 5, h - 5, 0.95);
  SavedState saved(cr);
  setSource(cr, kIce.darker(0.3).withAlpha(0.7));
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, w * 0.6, 4);
  cairo_line_to(cr, w * 0.52, h * 0.4);
  cairo_line_to(cr, w * 0.66, h * 0.62);
  // Returns to the bend at (0.52 w, 0.4 h) to start the side branch. One stroke for the whole
  // crack keeps the translucent ink even at the fork.
  cairo_move_to(cr, w * 0.52, h * 0.4);
  cairo_line_to(cr, w * 0.36, h * 0.5);
  cairo_stroke(cr);
  glint(cr, w * 0.78, h * 0.25, 4);
}

void drawCrystalShard(cairo_t* cr, double w, double h) {
  const Color blue{0.32, 0.5, 0.95};
  // The large shard leans slightly right; the small one is painted second, in front of its foot,
  // and leans left.
  crystal(cr, w * 0.58, h - 3, h - 6, w * 0.5, 0.12, blue);
  crystal(cr, w * 0.36, h - 3, h * 0.5, w * 0.3, -0.3, blue.lighter(0.15));
  glint(cr, w * 0.55, h * 0.3, 3.5);
}

// A six-armed star of frozen crystal, each arm branching once.
void drawFrostStar(cairo_t* cr, double w, double h) {
  // The margin leaves space for the thickness of the tube around the arm tips.
  const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 4.5;
  // tube calls this twice, for the ink and then for the colour. As all six arms are in one path,
  // the colour pass covers the ink where they meet and they merge into one star.
  const auto arms = [&] {
    for (int i = 0; i < 6; ++i) {
      // Arms are 60° apart, and the quarter turn back makes the first point straight up.
      const double a = i * M_PI / 3 - M_PI / 2;
      const double ux = std::cos(a), uy = std::sin(a);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + ux * r, cy + uy * r);
      for (int side : {-1, 1}) {
        // Twigs leave at 0.55 r, 0.7 radians to either side. Being 0.3 r long, they reach about
        // 0.78 r along the arm and stay short of its tip.
        const double b = a + side * 0.7;
        cairo_move_to(cr, cx + ux * r * 0.55, cy + uy * r * 0.55);
        cairo_line_to(cr, cx + ux * r * 0.55 + std::cos(b) * r * 0.3,
                      cy + uy * r * 0.55 + std::sin(b) * r * 0.3);
      }
    }
  };
  tube(cr, arms, kCyan.lighter(0.35), 3.5);
  oval(cr, cx, cy, r * 0.28, r * 0.28);
  paintBody(cr, kCyan.lighter(0.2), {2.0, 0.2, 0.15});
  glint(cr, cx - r * 0.1, cy - r * 0.1, 4);
}

void drawTusk(cairo_t* cr, double w, double h) {
  const Color ivory{0.96, 0.9, 0.76};
  // The lower edge runs from the root to the tip at the upper right and the second curve returns
  // along the inner edge. The brown band drawn next covers the blunt root.
  cairo_move_to(cr, 3, h * 0.45);
  cairo_curve_to(cr, w * 0.3, h - 3, w * 0.8, h - 4, w - 3, 4);
  cairo_curve_to(cr, w * 0.78, h * 0.58, w * 0.35, h * 0.55, w * 0.14, h * 0.22);
  cairo_close_path(cr);
  paintBody(cr, ivory, {2.5, 0.25, 0.1});
  roundedRect(cr, 2.5, h * 0.14, w * 0.14, h * 0.36, 3);
  paintBody(cr, {0.6, 0.45, 0.32});
  for (int i = 1; i < 4; ++i) {
    const double t = i / 4.0;
    // Marks at t = 0.25, 0.5 and 0.75 follow the tusk's sag through the sine; each is 8 pixels
    // high.
    cairo_move_to(cr, w * (0.2 + t * 0.6), h * (0.6 + 0.2 * std::sin(t * M_PI)) - 6);
    cairo_line_to(cr, w * (0.22 + t * 0.6), h * (0.6 + 0.2 * std::sin(t * M_PI)) + 2);
  }
  inkLine(cr, ivory, 1.5);
}

void drawIcedGold(cairo_t* cr, double w, double h, unsigned seed) {
  // The block behind, the gold in it, then a thin clear glaze and frost on the front face.
  roundedRect(cr, 2.5, 2.5, w - 5, h - 5, std::min(w, h) * 0.18);
  paintBody(cr, kIce.withAlpha(0.9), {2.5, 0.12, 0.12});
  {
    // drawNugget works from the origin, so it is moved in by 13% and sized to 74%, leaving an
    // equal 13% on the far side. The inner scope undoes the shift before the glaze is drawn.
    SavedState saved(cr);
    cairo_translate(cr, w * 0.13, h * 0.13);
    drawNugget(cr, w * 0.74, h * 0.74, seed);
  }
  // Painting the block used up its path, so the same shape is laid again. The glaze must stay
  // faint, as it covers the gold.
  roundedRect(cr, 2.5, 2.5, w - 5, h - 5, std::min(w, h) * 0.18);
  setSource(cr, kIce.lighter(0.5).withAlpha(0.22));
  cairo_fill(cr);
  SavedState saved(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, w * 0.12, h * 0.3);
  cairo_line_to(cr, w * 0.3, h * 0.12);
  cairo_move_to(cr, w * 0.7, h * 0.88);
  cairo_line_to(cr, w * 0.88, h * 0.7);
  cairo_stroke(cr);
  glint(cr, w * 0.8, h * 0.2, std::min(w, h) * 0.07);
}

}  // namespace assetgen::game
