// Pictograms of the UI.
#include "art/ui/Icons.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Draws the UI's pictograms with Cairo as vector shapes placed inside a box the caller gives.
// Sizes are mostly fractions of the box's shorter side, taken from its centre, so an icon keeps
// its proportions in a box that is not square. An icon is built as a stack: lay a path, paint it,
// then lay the next on top, so the order of the steps decides what hides what. The Cairo context
// is the only state passed along; the icons that move or rotate its axes save and restore it,
// while colours and line settings stay as last set. Larger pictures reuse smaller ones, as the
// chest does with the coin heap and padlock.
double unit(Box b) {
  return std::min(b.w, b.h);
}

// Strokes the current path in the outline shade of the given colour, not in the colour itself, and
// uses the path up. Width, round caps and round joins remain set on the context afterwards.
void strokeOutline(cairo_t* cr, Color c, double width) {
  setSource(cr, c.outline());
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// A glyph of the Latin font as an icon: white letters, dark outline.
void glyphIcon(cairo_t* cr, Box b, const char* glyph) {
  TextLook look{unit(b) * 0.8, palette::white, palette::cream, palette::ink, unit(b) * 0.1, 2};
  drawText(cr, glyph, latinFont(), look, b.cx(), b.cy(), b.w);
}

}  // namespace

// The shackle is stroked first and the body painted after it. In a square box the shackle's outer
// edge peaks at 0.08 of the height and the body ends at 0.98.
void padlockIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const Box body{b.cx() - u * 0.4, b.y + b.h * 0.42, u * 0.8, b.h * 0.56};
  cairo_new_path(cr);
  // Angles grow clockwise on screen because y points down, so half a turn from pi runs over the
  // top. The centre lies on the body's upper edge, which is where both ends of the shackle land.
  cairo_arc(cr, b.cx(), body.y, u * 0.26, M_PI, 2 * M_PI);
  setSource(cr, palette::iron.outline());
  cairo_set_line_width(cr, u * 0.16);
  // Keeping the path lets a narrower, lighter stroke lie on the dark one. At u = 100 the widths
  // are 16 and 9, leaving a dark edge of 3.5 on either side.
  cairo_stroke_preserve(cr);
  setSource(cr, palette::iron.lighter(0.3));
  cairo_set_line_width(cr, u * 0.09);
  cairo_stroke(cr);
  roundedRectPath(cr, body, u * 0.1);
  paintShape(cr, palette::gold, body, 2.5);
  circlePath(cr, body.cx(), body.y + body.h * 0.4, u * 0.08);
  setSource(cr, palette::ink);
  cairo_fill(cr);
  // The source is still ink from the round hole above, so the slot matches it without being set
  // again.
  cairo_rectangle(cr, body.cx() - u * 0.03, body.y + body.h * 0.4, u * 0.06, body.h * 0.32);
  cairo_fill(cr);
  glint(cr, body.x + body.w * 0.22, body.y + body.h * 0.22, u * 0.08);
}

// Two note heads and the beam with its stems gather in one path and are painted together. The
// strike goes on last so that it lies over the notes.
void musicIcon(cairo_t* cr, Box b, bool crossedOut) {
  const double u = unit(b);
  const double x = b.cx() - u * 0.1;
  const double y = b.cy();
  ellipsePath(cr, {x - u * 0.32, y + u * 0.12, u * 0.3, u * 0.22});
  ellipsePath(cr, {x + u * 0.12, y + u * 0.02, u * 0.3, u * 0.22});
  // Runs up the outside of the left stem, along the top of the beam, down the right stem and back
  // along the inside; both stems are 0.06u wide. The count given to polygonPath is in points, so
  // these 16 numbers make 8, and the two must change together.
  const double beam[] = {x - u * 0.05, y + u * 0.22, x - u * 0.05, y - u * 0.32,
                         x + u * 0.4,  y - u * 0.42, x + u * 0.4,  y + u * 0.12,
                         x + u * 0.34, y + u * 0.12, x + u * 0.34, y - u * 0.24,
                         x + u * 0.01, y - u * 0.16, x + u * 0.01, y + u * 0.22};
  polygonPath(cr, beam, 8);
  paintShape(cr, palette::white, b, 2.5);
  if (!crossedOut) return;
  cairo_move_to(cr, b.x + u * 0.15, b.y + u * 0.15);
  cairo_line_to(cr, b.right() - u * 0.15, b.bottom() - u * 0.15);
  setSource(cr, palette::red.outline());
  cairo_set_line_width(cr, u * 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setSource(cr, palette::red);
  cairo_set_line_width(cr, u * 0.09);
  cairo_stroke(cr);
}

void questionIcon(cairo_t* cr, Box b) {
  glyphIcon(cr, b, "?");
}

void infoIcon(cairo_t* cr, Box b) {
  glyphIcon(cr, b, "i");
}

void starIcon(cairo_t* cr, Box b, Color c) {
  starPath(cr, b.cx(), b.cy() + unit(b) * 0.04, unit(b) * 0.48, unit(b) * 0.22, 5);
  // The outline follows the size but never drops below 2: a 60-unit star gets 3.6, a 28-unit one
  // gets 2.
  paintShape(cr, c, b, std::max(2.0, unit(b) * 0.06));
  glint(cr, b.cx() - unit(b) * 0.12, b.cy() - unit(b) * 0.1, unit(b) * 0.1);
}

void moreIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  for (int i = -1; i <= 1; ++i) {
    circlePath(cr, b.cx() + i * u * 0.3, b.cy(), u * 0.11);
    paintShape(cr, palette::white, b, 2.5);
  }
}

void clockIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double cx = b.cx(), cy = b.cy() + u * 0.04;
  for (int side = -1; side <= 1; side += 2) {
    circlePath(cr, cx + side * u * 0.3, cy - u * 0.34, u * 0.12);
    paintShape(cr, palette::red, b, 2);
  }
  circlePath(cr, cx, cy, u * 0.42);
  paintShape(cr, palette::red, b, 2.5);
  circlePath(cr, cx, cy, u * 0.32);
  shadeFill(cr, palette::cream, b);
  // Clears whatever path the dial may have left, so the stroke below draws the two hands alone.
  // They form one line bent at the centre.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - u * 0.22);
  cairo_line_to(cr, cx, cy);
  cairo_line_to(cr, cx + u * 0.16, cy + u * 0.08);
  strokeOutline(cr, palette::ink.lighter(0.3), std::max(2.0, u * 0.06));
}

void targetIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const Color rings[] = {palette::red, palette::white, palette::red, palette::white};
  // Goes from the largest disc to the smallest, with radii 0.46u, 0.35u, 0.24u and 0.13u, since
  // each one covers the middle of the one before. In the opposite order only the largest would
  // show.
  for (int i = 0; i < 4; ++i) {
    circlePath(cr, b.cx(), b.cy(), u * (0.46 - i * 0.11));
    paintShape(cr, rings[i], b, i == 0 ? 2.5 : 1.2);
  }
  circlePath(cr, b.cx(), b.cy(), u * 0.08);
  setSource(cr, palette::red);
  cairo_fill(cr);
}

void pickaxeIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  cairo_save(cr);
  cairo_translate(cr, b.cx(), b.cy());
  // The pickaxe is drawn upright around the origin and turned an eighth of a turn anticlockwise,
  // which puts its head at the upper left and the handle's end at the lower right.
  cairo_rotate(cr, -M_PI / 4);
  const Box handle{-u * 0.06, -u * 0.36, u * 0.12, u * 0.82};
  roundedRectPath(cr, handle, u * 0.05);
  paintShape(cr, palette::wood, handle, 2);
  cairo_new_path(cr);
  // Two curves with the same end points make a crescent: the upper bends to -0.39u in the middle,
  // the lower to -0.285u. The handle's top at -0.36u falls between them, so the head hides it.
  cairo_move_to(cr, -u * 0.46, -u * 0.18);
  cairo_curve_to(cr, -u * 0.2, -u * 0.46, u * 0.2, -u * 0.46, u * 0.46, -u * 0.18);
  cairo_curve_to(cr, u * 0.2, -u * 0.32, -u * 0.2, -u * 0.32, -u * 0.46, -u * 0.18);
  cairo_close_path(cr);
  paintShape(cr, palette::iron.lighter(0.2), {-u / 2, -u / 2, u, u * 0.4}, 2.5);
  cairo_restore(cr);
}

void bombIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double cx = b.cx() - u * 0.05, cy = b.cy() + u * 0.08;
  // The fuse starts about 0.36u from the bomb's centre, right on its rim. Painting the body after
  // it covers the foot of the fuse and makes the join look whole.
  cairo_new_path(cr);
  cairo_move_to(cr, cx + u * 0.2, cy - u * 0.3);
  cairo_curve_to(cr, cx + u * 0.3, cy - u * 0.46, cx + u * 0.4, cy - u * 0.4, cx + u * 0.38,
                 cy - u * 0.48);
  strokeOutline(cr, palette::wood, std::max(2.0, u * 0.06));
  softGlow(cr, cx + u * 0.38, cy - u * 0.46, u * 0.14, palette::gold);
  circlePath(cr, cx, cy, u * 0.36);
  paintShape(cr, Color::hex(0x3b4150), b, 2.5);
  glint(cr, cx - u * 0.14, cy - u * 0.14, u * 0.1);
}

void cloverIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  for (int i = 0; i < 4; ++i) {
    // Leaves at 45, 135, 225 and 315 degrees leave the stem to come down between the lower two.
    const double a = i * M_PI / 2 + M_PI / 4;
    circlePath(cr, b.cx() + std::cos(a) * u * 0.18, b.cy() - u * 0.05 + std::sin(a) * u * 0.18,
               u * 0.17);
  }
  paintShape(cr, palette::green, b, 2.5);
  cairo_new_path(cr);
  cairo_move_to(cr, b.cx(), b.cy() + u * 0.1);
  cairo_curve_to(cr, b.cx(), b.cy() + u * 0.3, b.cx() + u * 0.1, b.cy() + u * 0.4, b.cx() + u * 0.2,
                 b.cy() + u * 0.44);
  strokeOutline(cr, palette::green, std::max(2.0, u * 0.07));
}

void strengthIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double x = b.cx(), y = b.cy();
  const Box neck{x - u * 0.1, b.y + u * 0.04, u * 0.2, u * 0.26};
  roundedRectPath(cr, neck, u * 0.04);
  paintShape(cr, palette::ice, neck, 2);
  // The cork overlaps the neck's top by 0.06u and is painted after it, so it appears to close the
  // bottle.
  const Box cork{x - u * 0.12, b.y, u * 0.24, u * 0.1};
  roundedRectPath(cr, cork, u * 0.03);
  paintShape(cr, palette::wood, cork, 2);
  circlePath(cr, x, y + u * 0.16, u * 0.32);
  paintShape(cr, palette::red, b, 2.5);
  const double bolt[] = {x + u * 0.04, y - u * 0.08, x - u * 0.12, y + u * 0.2, x, y + u * 0.2,
                         x - u * 0.06, y + u * 0.4,  x + u * 0.12, y + u * 0.1, x, y + u * 0.1};
  polygonPath(cr, bolt, 6);
  paintShape(cr, palette::gold, b, 2);
  glint(cr, x - u * 0.16, y + u * 0.02, u * 0.08);
}

void chestIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const Box body{b.cx() - u * 0.46, b.cy() - u * 0.05, u * 0.92, u * 0.46};
  // Coins go in before the lid. With 5 coins there are two rows, 3 below and 2 above; the lid
  // hides the lower row, and the upper one peeps out about 0.1u over the lid's top edge.
  coinHeap(cr, {body.x + u * 0.08, b.cy() - u * 0.42, body.w - u * 0.16, u * 0.44}, 5);
  const Box lid{body.x, b.cy() - u * 0.3, body.w, u * 0.3};
  roundedRectPath(cr, lid, u * 0.12);
  paintShape(cr, palette::wood, lid, 2.5);
  roundedRectPath(cr, body, u * 0.05);
  paintShape(cr, palette::wood, body, 2.5);
  // The band runs from the lid's top to the body's bottom, so it must follow both; the padlock
  // then sits over the band.
  const Box band{body.cx() - u * 0.09, lid.y, u * 0.18, body.bottom() - lid.y};
  cairo_rectangle(cr, band.x, band.y, band.w, band.h);
  paintShape(cr, palette::gold, band, 2);
  padlockIcon(cr, {body.cx() - u * 0.1, body.y - u * 0.02, u * 0.2, u * 0.22});
}

void homeIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double x = b.cx(), y = b.cy();
  const double house[] = {x - u * 0.42, y - u * 0.02, x,           y - u * 0.42,
                          x + u * 0.42, y - u * 0.02, x + u * 0.3, y - u * 0.02,
                          x + u * 0.3,  y + u * 0.38, x - u * 0.3, y + u * 0.38,
                          x - u * 0.3,  y - u * 0.02};
  polygonPath(cr, house, 7);
  paintShape(cr, palette::white, b, 2.5);
  // The door ends at y + 0.38u, exactly on the house's floor line.
  const Box door{x - u * 0.09, y + u * 0.1, u * 0.18, u * 0.28};
  roundedRectPath(cr, door, u * 0.05);
  paintShape(cr, palette::wood, door, 2);
}

void restartIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double x = b.cx(), y = b.cy();
  cairo_new_path(cr);
  // Sweeps 324 degrees clockwise, from -63 to 261, which leaves a gap of 36 degrees near the top
  // for the arrowhead.
  cairo_arc(cr, x, y, u * 0.3, -M_PI * 0.35, M_PI * 1.45);
  setSource(cr, palette::ink);
  cairo_set_line_width(cr, u * 0.19);
  cairo_stroke_preserve(cr);
  setSource(cr, palette::white);
  cairo_set_line_width(cr, u * 0.11);
  cairo_stroke(cr);
  const double tipX = x + u * 0.3 * std::cos(-M_PI * 0.35);
  const double tipY = y + u * 0.3 * std::sin(-M_PI * 0.35);
  // The head sits on the start of the arc, and its first corner points up and left into the gap,
  // so the arrow turns anticlockwise.
  const double head[] = {tipX - u * 0.18, tipY - u * 0.1,  tipX + u * 0.16,
                         tipY - u * 0.16, tipX + u * 0.06, tipY + u * 0.18};
  polygonPath(cr, head, 3);
  paintShape(cr, palette::white, b, 2.5);
}

void playIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  // The triangle reaches 0.26u to the left but 0.36u to the right: its bulk lies on the flat side,
  // and equal reach would make it look pushed left.
  const double tri[] = {b.cx() - u * 0.26, b.cy() - u * 0.34, b.cx() + u * 0.36, b.cy(),
                        b.cx() - u * 0.26, b.cy() + u * 0.34};
  polygonPath(cr, tri, 3);
  paintShape(cr, palette::white, b, 3);
}

// Scales width and height separately, so unlike most icons here it stretches with its box.
void crownIcon(cairo_t* cr, Box b) {
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  const double crown[] = {x + w * 0.05, y + h * 0.3,  x + w * 0.3,  y + h * 0.55, x + w * 0.5,
                          y + h * 0.08, x + w * 0.7,  y + h * 0.55, x + w * 0.95, y + h * 0.3,
                          x + w * 0.85, y + h * 0.95, x + w * 0.15, y + h * 0.95};
  polygonPath(cr, crown, 7);
  paintShape(cr, palette::gold, b, 3);
  const Color gems[] = {palette::red, palette::blue, palette::red};
  for (int i = 0; i < 3; ++i) {
    const double gx = x + w * (0.3 + 0.2 * i);
    gem(cr, {gx - w * 0.06, y + h * 0.68, w * 0.12, h * 0.18}, gems[i]);
  }
}

void handIcon(cairo_t* cr, Box b) {
  // Points up and to the left: the fingertip sits at the box's top-left corner.
  const double s = std::min(b.w, b.h) / 100.0;
  cairo_save(cr);
  cairo_translate(cr, b.x, b.y);
  // The path below is written on a grid of 100 units. Line widths scale along with it, so the
  // outline of 3 becomes 1.5 in a 50-unit box.
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  cairo_move_to(cr, 3, 3);
  cairo_curve_to(cr, 12, 1, 40, 26, 44, 30);
  cairo_curve_to(cr, 54, 28, 62, 32, 64, 38);
  cairo_curve_to(cr, 74, 36, 80, 42, 80, 48);
  cairo_curve_to(cr, 90, 48, 96, 58, 94, 66);
  cairo_curve_to(cr, 92, 84, 80, 96, 62, 97);
  cairo_curve_to(cr, 44, 96, 34, 84, 30, 70);
  cairo_curve_to(cr, 26, 58, 24, 50, 30, 44);
  cairo_line_to(cr, 4, 14);
  cairo_curve_to(cr, 0, 10, 0, 5, 3, 3);
  cairo_close_path(cr);
  paintShape(cr, Color::hex(0xffe0c2), {0, 0, 100, 100}, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, 46, 40);
  cairo_line_to(cr, 52, 50);
  cairo_move_to(cr, 64, 44);
  cairo_line_to(cr, 68, 54);
  strokeOutline(cr, Color::hex(0xffe0c2), 2.5);
  cairo_restore(cr);
}

void coinHeap(cairo_t* cr, Box b, int count) {
  // Seeding from the count gives the same heap on every run; two heaps of equal count share their
  // scatter.
  Rng rng(static_cast<std::uint32_t>(count) * 7919u);
  const double r = std::min(b.w / 5.2, b.h / 2.6);
  const int rows = std::max(1, std::min(4, static_cast<int>(std::sqrt(count))));
  int drawn = 0;
  for (int row = 0; row < rows && drawn < count; ++row) {
    // Divides the coins left by the rows left, rounding up, so lower rows are never shorter. Ten
    // coins give 3 rows of 4, 3 and 3. A count of zero never enters the loop.
    const int perRow = std::max(1, (count - drawn + rows - row - 1) / (rows - row));
    // Each row starts 0.6r further in and is 1.2r narrower, which keeps it centred on the row
    // below.
    const double rowWidth = b.w - 2 * r - row * r * 1.2;
    for (int i = 0; i < perRow; ++i, ++drawn) {
      // A lone coin goes to the middle of its row; this also avoids dividing by zero.
      const double t = perRow == 1 ? 0.5 : static_cast<double>(i) / (perRow - 1);
      const double cx = b.x + r + row * r * 0.6 + t * rowWidth + rng.range(-2, 2);
      const double cy = b.bottom() - r - row * r * 0.9;
      coin(cr, cx, cy, r);
    }
  }
}

// Works from skin to hat to lamp, each over the last. The centre is 0.08u low so that the hat's
// top and the chin both end 0.44u from the box's centre.
void minerFace(cairo_t* cr, Box b, Color hatColor) {
  const double u = unit(b);
  const double x = b.cx(), y = b.cy() + u * 0.08;
  const Color skin = Color::hex(0xf6c08e);
  circlePath(cr, x, y, u * 0.36);
  paintShape(cr, skin, b, 3);
  for (int side = -1; side <= 1; side += 2) {
    circlePath(cr, x + side * u * 0.13, y - u * 0.02, u * 0.055);
    setSource(cr, palette::ink);
    cairo_fill(cr);
    // The shift is not multiplied by side, so both eyes catch the light from the upper left.
    circlePath(cr, x + side * u * 0.13 - u * 0.015, y - u * 0.035, u * 0.018);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
  }
  circlePath(cr, x, y + u * 0.08, u * 0.07);
  paintShape(cr, skin.darker(0.15), b, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, x - u * 0.2, y + u * 0.18);
  cairo_curve_to(cr, x - u * 0.1, y + u * 0.1, x + u * 0.1, y + u * 0.1, x + u * 0.2, y + u * 0.18);
  cairo_curve_to(cr, x + u * 0.1, y + u * 0.24, x - u * 0.1, y + u * 0.24, x - u * 0.2,
                 y + u * 0.18);
  paintShape(cr, palette::woodDark, b, 2);
  cairo_new_path(cr);
  cairo_arc(cr, x, y - u * 0.12, u * 0.4, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  paintShape(cr, hatColor, b, 3);
  // Straddles the flat lower edge of the hat, at y - 0.12u, and hides it.
  const Box brim{x - u * 0.46, y - u * 0.16, u * 0.92, u * 0.1};
  roundedRectPath(cr, brim, u * 0.05);
  paintShape(cr, hatColor.darker(0.1), brim, 2.5);
  circlePath(cr, x, y - u * 0.34, u * 0.1);
  paintShape(cr, palette::cream, b, 2);
  softGlow(cr, x, y - u * 0.34, u * 0.16, palette::gold.withAlpha(0.6));
}

// Wedges and gaps alternate around the centre. Start with an empty path, as anything left in it
// would be filled along with the wedges.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Color c) {
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.7, c.r, c.g, c.b, c.a * 0.5);
  // Fading to nothing at the radius keeps the wedges' straight outer ends from showing.
  cairo_pattern_add_color_stop_rgba(gradient, 1, c.r, c.g, c.b, 0);
  for (int i = 0; i < count; ++i) {
    const double a = i * 2 * M_PI / count;
    // Half a wedge's angle: wedges take 55 percent of the circle. With 14 rays the spacing is 25.7
    // degrees and a wedge spans about 14.1.
    const double half = M_PI / count * 0.55;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + radius * std::cos(a - half), cy + radius * std::sin(a - half));
    cairo_line_to(cr, cx + radius * std::cos(a + half), cy + radius * std::sin(a + half));
    cairo_close_path(cr);
  }
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the one made here.
  cairo_pattern_destroy(gradient);
  softGlow(cr, cx, cy, radius * 0.45, c.lighter(0.5));
}

void gearIcon(cairo_t* cr, Box b) {
  const double u = unit(b);
  const double cx = b.cx(), cy = b.cy();
  constexpr int kTeeth = 8;
  const double outer = u * 0.47, inner = u * 0.36;
  cairo_new_path(cr);
  for (int i = 0; i < kTeeth * 4; ++i) {
    // Each tooth: two corners out, two corners in, so the teeth stand square.
    const double angle = (i - 0.5) * M_PI / (kTeeth * 2);
    const double radius = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  cairo_close_path(cr);
  // Without a new subpath Cairo would join the outline to the arc with a line. The arc runs
  // against the outline's direction, so the default winding rule leaves the middle as a hole.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, u * 0.15, 0, -2 * M_PI);
  paintShape(cr, palette::cream, b, 2.5);
}

void arrowIcon(cairo_t* cr, Box b, int direction) {
  const double u = unit(b);
  const double cx = b.cx(), cy = b.cy();
  // Only the sign counts: negative points left, zero and positive point right. Multiplying the x
  // offsets by d mirrors the arrow.
  const double d = direction < 0 ? -1.0 : 1.0;
  const double arrow[] = {cx + d * u * 0.34, cy,
                          cx - d * u * 0.14, cy - u * 0.36,
                          cx - d * u * 0.14, cy - u * 0.14,
                          cx - d * u * 0.36, cy - u * 0.14,
                          cx - d * u * 0.36, cy + u * 0.14,
                          cx - d * u * 0.14, cy + u * 0.14,
                          cx - d * u * 0.14, cy + u * 0.36};
  polygonPath(cr, arrow, 7);
  paintShape(cr, palette::cream, b, 2.5);
}

void signIcon(cairo_t* cr, Box b, bool plus) {
  const double u = unit(b);
  const double cx = b.cx(), cy = b.cy();
  const double a = u * 0.36, t = u * 0.12;  // half the length, half the thickness
  if (plus) {
    // One outline around the whole cross, so no seam shows where the bars meet.
    const double cross[] = {cx - t, cy - a, cx + t, cy - a, cx + t, cy - t, cx + a, cy - t,
                            cx + a, cy + t, cx + t, cy + t, cx + t, cy + a, cx - t, cy + a,
                            cx - t, cy + t, cx - a, cy + t, cx - a, cy - t, cx - t, cy - t};
    polygonPath(cr, cross, 12);
  } else {
    // The same length and thickness as one bar of the plus, so the two signs match: at u = 50 both
    // are 36 long and 12 thick.
    roundedRectPath(cr, {cx - a, cy - t, 2 * a, 2 * t}, t * 0.6);
  }
  paintShape(cr, palette::cream, b, 2.5);
}

}  // namespace assetgen
