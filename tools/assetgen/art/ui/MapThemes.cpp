// Map backgrounds: a surface strip with the theme's sky and skyline, then earth in wavy layers
// that darken with depth, with pebbles, roots or crystals drawn in.
#include "art/ui/MapThemes.h"

#include <cmath>

#include "core/Style.h"

namespace assetgen {
namespace {

constexpr double W = kBackgroundWidth;
constexpr double H = kBackgroundHeight;

// What differs between the maps. paintMapBackground does the shared steps from the colours and
// leaves the rest to decorate.
struct Theme {
  Color skyTop;
  Color skyBottom;
  Color surface;    // the strip the vehicles stand on
  Color earthTop;   // first earth layer
  Color earthDeep;  // what the layers darken towards with depth
  void (*decorate)(cairo_t*, Rng&);
};

// Fills everything from a wavy top edge down to the bottom of the picture, so bands must be
// painted from the top one downwards, each covering the lower part of the one before. The two
// sines together stay within 1.5 times the amplitude: 7 moves the edge by at most 10.5, and 0
// gives a straight edge.
void wavyBand(cairo_t* cr, double top, double amplitude, double phase, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, H);
  // A step of 8 divides the width of 1136 evenly, so the last point falls on the right edge
  // itself.
  for (double x = 0; x <= W; x += 8) {
    cairo_line_to(cr, x,
                  top + amplitude * std::sin(x / 97.0 + phase) +
                      amplitude * 0.5 * std::sin(x / 41.0 + 2 * phase));
  }
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  setSource(cr, c);
  cairo_fill(cr);
}

void pebbles(cairo_t* cr, Rng& rng, Color c, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(0, W);
    const double y = rng.range(kGroundLine + 30, H - 6);
    const double r = rng.range(3, 9);
    ellipsePath(cr, {x - r, y - r * 0.7, 2 * r, 1.4 * r});
    // Pebbles darken with depth along with the earth: at y 408, halfway down from the ground line,
    // the amount is 0.125, and it approaches 0.25 at the bottom.
    const Color shade = c.darker(0.25 * (y - kGroundLine) / (H - kGroundLine));
    shadeFill(cr, shade.withAlpha(0.8), {x - r, y - r, 2 * r, 2 * r});
    setSource(cr, shade.outline().withAlpha(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void roots(cairo_t* cr, Rng& rng, Color c, int count) {
  // The round cap is not reset here; the cairo_restore at the end of paintMapBackground undoes it.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(20, W - 20);
    double y = kGroundLine + 6;
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    // Four segments of 16 to 34 each, so a root starting at y 182 ends between 246 and 318. The
    // control points lie 8 below each start and 8 above each end, which keeps the line heading
    // downwards through the joints.
    for (int s = 0; s < 4; ++s) {
      const double nx = x + rng.range(-30, 30);
      const double ny = y + rng.range(16, 34);
      cairo_curve_to(cr, x + rng.range(-12, 12), y + 8, nx + rng.range(-12, 12), ny - 8, nx, ny);
      x = nx;
      y = ny;
    }
    setSource(cr, c.withAlpha(0.7));
    cairo_set_line_width(cr, rng.range(2.5, 4.5));
    cairo_stroke(cr);
  }
}

void crystals(cairo_t* cr, Rng& rng, Color c, int count) {
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(10, W - 10);
    const double y = rng.range(kGroundLine + 40, H - 10);
    const double h = rng.range(12, 26);
    const double w = h * 0.45;
    // A four-cornered shard standing on its point at y and widest at 0.3 of its height. With h 20
    // it is 9 wide, with its side corners 6 above the lower point.
    const double shard[] = {x, y - h, x + w / 2, y - h * 0.3, x, y, x - w / 2, y - h * 0.3};
    polygonPath(cr, shard, 4);
    shadeFill(cr, c.withAlpha(0.75), {x - w / 2, y - h, w, h});
    setSource(cr, c.outline().withAlpha(0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Faint timber props of old workings, drawn into the earth so they never look catchable.
void oldWorkings(cairo_t* cr, Rng& rng, Color wood) {
  for (int i = 0; i < 3; ++i) {
    const double x = 140 + i * 380 + rng.range(-50, 50);
    const double y = rng.range(kGroundLine + 80, H - 140);
    setSource(cr, wood.withAlpha(0.28));
    // Both posts and the beam go into one path with a single fill. Where they overlap, the
    // translucent wood is then laid on once; separate fills would leave darker patches at the
    // corners.
    cairo_rectangle(cr, x, y, 14, 110);
    cairo_rectangle(cr, x + 110, y, 14, 110);
    cairo_rectangle(cr, x - 10, y - 10, 144, 14);
    cairo_fill(cr);
  }
}

void outbackDecor(cairo_t* cr, Rng& rng) {
  // The sun comes first so that the mesas can stand in front of it.
  softGlow(cr, 900, kGroundLine - 50, 110, palette::gold.withAlpha(0.6));
  circlePath(cr, 900, kGroundLine - 50, 34);
  setSource(cr, palette::cream.withAlpha(0.85));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = 120 + i * 390 + rng.range(-40, 40);
    const double w = rng.range(140, 220);
    const double top = kGroundLine - rng.range(50, 80);
    const double mesa[] = {x, kGroundLine, x + 26, top, x + w - 26, top, x + w, kGroundLine};
    polygonPath(cr, mesa, 4);
    setSource(cr, palette::terracotta.darker(0.15).withAlpha(0.9));
    cairo_fill(cr);
  }
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(10, W - 10);
    ellipsePath(cr, {x - 14, kGroundLine - 22, 28, 18});
    setSource(cr, Color::hex(0x9a9a4a));
    cairo_fill(cr);
  }
  oldWorkings(cr, rng, palette::woodDark);
  pebbles(cr, rng, palette::ochre, 70);
}

void farmDecor(cairo_t* cr, Rng& rng) {
  // Each hill is 460 wide and starts 320 after the last, so neighbours overlap by 140. The
  // darkening grows from 0.1 to 0.25 from left to right and keeps the overlapping shapes apart.
  for (int i = 0; i < 4; ++i) {
    ellipsePath(cr, {i * 320.0 - 60, kGroundLine - 70, 460, 150});
    setSource(cr, palette::grass.darker(0.1 + 0.05 * i));
    cairo_fill(cr);
  }
  const Box barn{860, kGroundLine - 96, 110, 80};
  // The eaves stand 12 out past each wall and the ridge is 38 above the wall top, all taken from
  // the barn box, so the roof follows if the barn moves.
  const double roof[] = {barn.x - 12, barn.y + 4,        barn.cx(),
                         barn.y - 38, barn.right() + 12, barn.y + 4};
  cairo_rectangle(cr, barn.x, barn.y, barn.w, barn.h);
  paintShape(cr, palette::red, barn, 2.5);
  polygonPath(cr, roof, 3);
  paintShape(cr, palette::woodDark, barn, 2.5);
  cairo_rectangle(cr, barn.cx() - 18, barn.bottom() - 44, 36, 44);
  paintShape(cr, palette::cream, barn, 2);
  roots(cr, rng, palette::woodLight.darker(0.3), 16);
  pebbles(cr, rng, palette::stoneWarm, 60);
}

void iceDecor(cairo_t* cr, Rng& rng) {
  // Bergs are 150 wide at a pitch of 180. The shift of up to 20 either way can close the gap of 30
  // and make neighbours overlap by as much as 10.
  for (int i = 0; i < 7; ++i) {
    const double x = i * 180.0 + rng.range(-20, 20);
    const double top = kGroundLine - rng.range(40, 90);
    const double berg[] = {x, kGroundLine, x + 40, top, x + 90, top + 20, x + 150, kGroundLine};
    polygonPath(cr, berg, 4);
    setSource(cr, palette::white.mix(palette::ice, 0.4).withAlpha(0.9));
    cairo_fill(cr);
  }
  for (int i = 0; i < 12; ++i) {
    const double x = 40 + i * 96.0 + rng.range(-10, 10);
    const double h = rng.range(12, 30);
    // The base sits 2 below the ground line and the tip hangs 12 to 30 below it.
    const double icicle[] = {x - 8, kGroundLine + 2, x + 8, kGroundLine + 2, x, kGroundLine + h};
    polygonPath(cr, icicle, 3);
    setSource(cr, palette::ice.lighter(0.4));
    cairo_fill(cr);
  }
  crystals(cr, rng, palette::teal.lighter(0.3), 46);
  pebbles(cr, rng, palette::ice.darker(0.2), 30);
}

// x is the left end of the building without its overhang: the roof runs from x - 14 to x + 214 and
// the four columns from x + 8 to x + 208. The gable's top comes to y 4, so the temple has hardly
// any room to grow upwards.
void templeFront(cairo_t* cr, double x) {
  const Color stone = palette::sand.darker(0.15);
  const Box roof{x - 14, kGroundLine - 132, 228, 26};
  const double gable[] = {roof.x, roof.y, roof.cx(), roof.y - 40, roof.right(), roof.y};
  polygonPath(cr, gable, 3);
  paintShape(cr, stone, roof, 2.5);
  roundedRectPath(cr, roof, 4);
  paintShape(cr, stone, roof, 2.5);
  for (int i = 0; i < 4; ++i) {
    // The column height is derived from the roof's lower edge, so the columns end on the ground
    // line whatever the roof's position.
    const Box column{x + 8 + i * 58, roof.bottom(), 26, kGroundLine - roof.bottom()};
    cairo_rectangle(cr, column.x, column.y, column.w, column.h);
    paintShape(cr, stone.lighter(0.15), column, 2.5);
  }
  circlePath(cr, roof.cx(), roof.y - 14, 9);
  paintShape(cr, palette::gold, {roof.cx() - 9, roof.y - 23, 18, 18}, 2);
}

void templeDecor(cairo_t* cr, Rng& rng) {
  softGlow(cr, 300, 70, 90, palette::cream.withAlpha(0.8));
  const double pyramid[] = {700, kGroundLine, 860, kGroundLine - 110, 1020, kGroundLine};
  polygonPath(cr, pyramid, 3);
  setSource(cr, palette::sand.darker(0.12));
  cairo_fill(cr);
  templeFront(cr, 90);
  for (int row = 0; row < 5; ++row) {
    const double y = 260 + row * 78;
    for (int col = 0; col < 6; ++col) {
      // Leaves out a bit under half of the 30 places, about 16 blocks remaining on average.
      // Skipped places draw no further random numbers, so changing this limit alters all the
      // decoration that follows.
      if (rng.uniform() < 0.45) continue;
      // Odd rows are shifted by 90, like courses of masonry. A block in the last column can pass
      // the right edge, where the clip set in paintMapBackground cuts it.
      const double x = (row % 2) * 90 + col * 200 + rng.range(-20, 20);
      const Box block{x, y, 120, 46};
      roundedRectPath(cr, block, 4);
      setSource(cr, palette::sand.darker(0.2 + row * 0.06).withAlpha(0.55));
      // Preserving the path lets the stroke below outline the same block.
      cairo_fill_preserve(cr);
      setSource(cr, palette::woodDark.withAlpha(0.35));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // Carved eye or inlaid band, as on the temple's own walls.
      if (rng.uniform() < 0.5) {
        ellipsePath(cr, {block.cx() - 18, block.cy() - 8, 36, 16});
        setSource(cr, palette::woodDark.withAlpha(0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        circlePath(cr, block.cx(), block.cy(), 4);
        setSource(cr, palette::gold.withAlpha(0.7));
        cairo_fill(cr);
      } else {
        cairo_rectangle(cr, block.x + 14, block.cy() - 3, block.w - 28, 6);
        setSource(cr, palette::gold.withAlpha(0.65));
        cairo_fill(cr);
      }
    }
  }
  pebbles(cr, rng, palette::sand, 50);
}

// Indexed by map number, so the order must agree with the other per-map tables, such as the scarf
// colours of the map heroes.
const Theme kThemes[kMapCount] = {
    {palette::dusk.darker(0.1), Color::hex(0xffc878), Color::hex(0xc9773e), Color::hex(0xb35a30),
     Color::hex(0x5a2414), outbackDecor},
    {Color::hex(0x7cc6f0), Color::hex(0xd8f0ff), Color::hex(0x7a5634), Color::hex(0x6b4a2e),
     Color::hex(0x2e1e12), farmDecor},
    {Color::hex(0x3d6fa8), Color::hex(0xa9dcf2), Color::hex(0xdaf2fb), Color::hex(0xa8dcf0),
     Color::hex(0x1e4a7a), iceDecor},
    {Color::hex(0xf3b45a), Color::hex(0xffe3a6), Color::hex(0xe6c27f), Color::hex(0xd4a862),
     Color::hex(0x7a4e22), templeDecor},
};

}  // namespace

// Paints from back to front: sky, earth layers, surface strip, decoration, then the depth shade.
// The map number indexes kThemes unchecked and must be 0 to kMapCount - 1.
void paintMapBackground(cairo_t* cr, int map) {
  const Theme& t = kThemes[map];
  // The seed depends only on the map number (map 2 starts from 1002), so a card and a full-size
  // background get the same starting point.
  Rng rng(1000u + static_cast<std::uint32_t>(map));
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, W, H);
  // Decoration may reach past the picture's edges; the clip cuts it there, and the cairo_restore
  // at the end lifts the clip again.
  cairo_clip(cr);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kGroundLine);
  cairo_pattern_add_color_stop_rgb(sky, 0, t.skyTop.r, t.skyTop.g, t.skyTop.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, t.skyBottom.r, t.skyBottom.g, t.skyBottom.b);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  for (int layer = 0; layer < 5; ++layer) {
    // The layer tops are 92.8 apart: 176, 268.8, 361.6, 454.4 and 547.2. The first has no wave, so
    // the earth meets the surface in a level line, and the mix towards earthDeep goes from 0 to
    // 0.64.
    const double top = kGroundLine + layer * (H - kGroundLine) / 5.0;
    wavyBand(cr, top, layer == 0 ? 0 : 7, layer * 1.7 + map,
             t.earthTop.mix(t.earthDeep, layer * 0.16));
  }
  // The strip covers y 156 to 180, lapping 4 over the earth so that no seam shows; a darker line
  // of 4 follows below it.
  cairo_rectangle(cr, 0, kGroundLine - 20, W, 24);
  setSource(cr, t.surface);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, kGroundLine + 4, W, 4);
  setSource(cr, t.surface.outline().withAlpha(0.6));
  cairo_fill(cr);
  // Runs after the strip, so skyline shapes stand in front of it, and before the depth shade, so
  // buried pebbles and crystals darken with the earth.
  t.decorate(cr, rng);
  // Depth darkening over everything below the surface.
  cairo_pattern_t* depth = cairo_pattern_create_linear(0, kGroundLine, 0, H);
  const Color deep = t.earthDeep.darker(0.4);
  cairo_pattern_add_color_stop_rgba(depth, 0, deep.r, deep.g, deep.b, 0);
  cairo_pattern_add_color_stop_rgba(depth, 1, deep.r, deep.g, deep.b, 0.35);
  // Starts below the strip's dark line, where the gradient is still almost clear. The height H
  // runs past the bottom of the picture and relies on the clip.
  cairo_rectangle(cr, 0, kGroundLine + 8, W, H);
  cairo_set_source(cr, depth);
  cairo_fill(cr);
  cairo_pattern_destroy(depth);
  cairo_restore(cr);
}

}  // namespace assetgen
