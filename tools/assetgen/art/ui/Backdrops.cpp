// Full-window pictures of the menus and the start-up logo.
#include "art/ui/Backdrops.h"

#include <cmath>

#include "art/ui/Icons.h"
#include "art/ui/Labels.h"
#include "core/Style.h"

namespace assetgen {
namespace {

// Paints the full-window menu pictures and the start-up logo with cairo, building each scene from
// small helpers that paint straight onto the given context. Order matters throughout, since there
// are no layers: what is painted later covers what came before. The backdrops use these window
// coordinates with y growing downwards, while the logo has its own smaller canvas. Scattered
// details come from generators with fixed seeds, so adding, removing or reordering a random draw
// moves everything drawn after it from the same generator.
constexpr double W = 1136;
constexpr double H = 640;

// The stops take only red, green and blue, so any alpha in the two colours is ignored. The context
// holds its own reference to the pattern once it is the source, which is why the local one can be
// released at the end.
void verticalGradient(cairo_t* cr, Box b, Color top, Color bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, b.y, 0, b.bottom());
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, b.x, b.y, b.w, b.h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void timberPost(cairo_t* cr, Box b, std::uint32_t seed) {
  woodPanel(cr, b, 6, seed);
}

void rockWall(cairo_t* cr, std::uint32_t seed) {
  verticalGradient(cr, {0, 0, W, H}, Color::hex(0x7a4a2c), Color::hex(0x3e2416));
  Rng rng(seed);
  for (int i = 0; i < 90; ++i) {
    // Starting left of and above the window lets stones be cut by those edges, so the wall seems
    // to go on past the picture.
    const double x = rng.range(-40, W);
    const double y = rng.range(-20, H);
    const double w = rng.range(60, 160);
    const double h = w * rng.range(0.4, 0.7);
    roundedRectPath(cr, {x, y, w, h}, h * 0.45);
    setSource(cr, Color::hex(0x8a5634).mix(Color::hex(0x4a2c1a), rng.uniform()).withAlpha(0.55));
    // The path is kept so that the same stone can be outlined by the stroke below.
    cairo_fill_preserve(cr);
    setSource(cr, Color::hex(0x2e180c).withAlpha(0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 26; ++i) {
    const double x = rng.range(20, W - 20), y = rng.range(20, H - 20);
    gem(cr, {x, y, 14, 12}, i % 3 == 0 ? palette::teal : palette::gold);
  }
}

// The wide glow goes down first, then the hanger and the lamp body, and last a small bright glow
// over the body. The hanger starts 40 above the given point, so callers place y that far below
// whatever the lamp hangs from.
void lampGlow(cairo_t* cr, double x, double y) {
  softGlow(cr, x, y, 260, palette::gold.withAlpha(0.35));
  // Discards any leftover path, which the stroke would otherwise draw along with the hanger.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - 40);
  cairo_line_to(cr, x, y - 14);
  setSource(cr, palette::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRectPath(cr, {x - 12, y - 16, 24, 32}, 6);
  paintShape(cr, palette::gold.lighter(0.3), {x - 12, y - 16, 24, 32}, 2.5);
  softGlow(cr, x, y, 40, palette::cream);
}

// Fills everything from a sine-shaped ridge down to the bottom of the window, so nearer hills must
// be drawn later. The sine is subtracted because y grows downwards: base 380 with amplitude 40
// gives a ridge between 340 and 420.
void hills(cairo_t* cr, double base, double amplitude, double period, double phase, Color c) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, H);
  // The width 1136 is a multiple of 8, so the last point falls exactly on the right edge.
  for (double x = 0; x <= W; x += 8) {
    cairo_line_to(cr, x, base - amplitude * std::sin(2 * M_PI * x / period + phase));
  }
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  setSource(cr, c);
  cairo_fill(cr);
}

// All the pieces form one path with a single fill. Filling them one by one would make the
// translucent white denser wherever they overlap.
void cloud(cairo_t* cr, double x, double y, double s) {
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  circlePath(cr, x, y, 26 * s);
  circlePath(cr, x + 30 * s, y - 12 * s, 32 * s);
  circlePath(cr, x + 64 * s, y, 24 * s);
  cairo_rectangle(cr, x, y, 64 * s, 24 * s);
  cairo_fill(cr);
}

void rockMound(cairo_t* cr, double x, double ground) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - 90, ground + 2);
  cairo_curve_to(cr, x - 60, ground - 200, x + 40, ground - 300, x + 180, ground - 290);
  cairo_curve_to(cr, x + 320, ground - 280, x + 380, ground - 160, x + 420, ground + 2);
  cairo_close_path(cr);
  // The box matches the curve's control points: 90 left to 420 right gives 510, and 300 up to 2
  // down gives 302.
  const Box bounds{x - 90, ground - 300, 510, 302};
  paintShape(cr, palette::stoneWarm, bounds, 3);
  Rng rng(55);
  for (int i = 0; i < 14; ++i) {
    const double bx = rng.range(x - 40, x + 360);
    const double by = rng.range(ground - 230, ground - 30);
    const double r = rng.range(10, 22);
    ellipsePath(cr, {bx - r, by - r * 0.6, 2 * r, 1.2 * r});
    setSource(cr, palette::stoneWarm.darker(0.2).withAlpha(0.7));
    cairo_fill(cr);
  }
}

void mineEntrance(cairo_t* cr, double x, double ground) {
  const Box mouth{x, ground - 210, 250, 210};
  cairo_new_path(cr);
  cairo_move_to(cr, mouth.x, mouth.bottom());
  cairo_line_to(cr, mouth.x, mouth.y + 70);
  // The control points lie 20 above the box, but the curve only reaches a quarter of 70 less three
  // quarters of 20, so the arch peaks 2.5 below the top of the mouth.
  cairo_curve_to(cr, mouth.x, mouth.y - 20, mouth.right(), mouth.y - 20, mouth.right(),
                 mouth.y + 70);
  cairo_line_to(cr, mouth.right(), mouth.bottom());
  cairo_close_path(cr);
  setSource(cr, Color::hex(0x1e110a));
  cairo_fill(cr);
  timberPost(cr, {mouth.x - 18, mouth.y + 30, 34, mouth.h - 30}, 3);
  timberPost(cr, {mouth.right() - 16, mouth.y + 30, 34, mouth.h - 30}, 4);
  // The lintel comes after the posts to cover their upper ends. Its lower edge is at mouth.y + 44,
  // exactly where the lamp's hanger begins (84 - 40), so the lamp appears to hang from it.
  timberPost(cr, {mouth.x - 40, mouth.y + 8, mouth.w + 80, 36}, 5);
  lampGlow(cr, mouth.cx(), mouth.y + 84);
}

// Rails leaving the mine towards the right, on sleepers.
void track(cairo_t* cr, double fromX, double toX, double y) {
  // Sleepers are 20 wide at a spacing of 34, leaving gaps of 14. Only the left edge is tested
  // against toX, so the last one can reach past it. They are painted before the rails that lie on
  // them.
  for (double x = fromX; x < toX; x += 34) {
    const Box sleeper{x, y - 6, 20, 22};
    roundedRectPath(cr, sleeper, 4);
    paintShape(cr, palette::woodDark, sleeper, 2);
  }
  for (int i = 0; i < 2; ++i) {
    const Box rail{fromX - 10, y - 4 + i * 12, toX - fromX + 20, 6};
    roundedRectPath(cr, rail, 3);
    paintShape(cr, palette::iron.lighter(0.15), rail, 2);
  }
}

// The heap and gems are painted first so that the tub hides their lower parts and the load seems
// to sit inside. railY must be the y given to track(): the wheels then end at railY + 2, the lower
// edge of the upper rail.
void oreCart(cairo_t* cr, double x, double railY) {
  contactShadow(cr, {x - 10, railY - 4, 200, 18});
  coinHeap(cr, {x + 20, railY - 118, 140, 62}, 9);
  gem(cr, {x + 70, railY - 128, 36, 32}, palette::red);
  gem(cr, {x + 118, railY - 112, 28, 26}, palette::teal);
  const double tub[] = {x,       railY - 80, x + 180, railY - 80,
                        x + 164, railY - 24, x + 16,  railY - 24};
  polygonPath(cr, tub, 4);
  paintShape(cr, palette::wood, {x, railY - 80, 180, 56}, 3);
  roundedRectPath(cr, {x - 6, railY - 88, 192, 16}, 6);
  paintShape(cr, palette::iron, {x - 6, railY - 88, 192, 16}, 2.5);
  for (int i = 0; i < 2; ++i) {
    // The wheels stand 44 in from either end of the 180 wide tub, at x + 44 and x + 136.
    const double cx = x + 44 + i * 92;
    circlePath(cr, cx, railY - 16, 18);
    paintShape(cr, Color::hex(0x45474f), {cx - 18, railY - 34, 36, 36}, 3);
    circlePath(cr, cx, railY - 16, 7);
    paintShape(cr, palette::gold, {cx - 7, railY - 23, 14, 14}, 2);
  }
}

void grassTufts(cairo_t* cr, double ground, std::uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < 30; ++i) {
    const double x = rng.range(0, W);
    const double y = ground + rng.range(-4, 30);
    // The blades spread from feet 4 apart to tips 8 apart. All tufts collect in one path and are
    // stroked together after the loop.
    for (int blade = -1; blade <= 1; ++blade) {
      cairo_move_to(cr, x + blade * 4, y);
      cairo_line_to(cr, x + blade * 8, y - rng.range(8, 16));
    }
  }
  setSource(cr, palette::grass.darker(0.15));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The lit logo: the game's pick and gem in a gold roundel beside the studio's name, the name the
// team panel gives.
void litStudioLogo(cairo_t* cr) {
  const Box plate{60, 50, 540, 120};
  roundedRectPath(cr, plate, 60);
  paintShape(cr, palette::woodDark, plate, 4);
  // The roundel is painted over the plate's left end. Radii of 76 and 62 around the same centre
  // leave a gold ring 14 wide.
  circlePath(cr, 130, 110, 76);
  paintShape(cr, palette::gold, {54, 34, 152, 152}, 4);
  circlePath(cr, 130, 110, 62);
  shadeFill(cr, palette::sky, {68, 48, 124, 124});
  pickaxeIcon(cr, {76, 56, 100, 100});
  gem(cr, {120, 112, 50, 44}, palette::teal);
  drawText(cr, "OREVAULT", latinFont(), titleLook(60), 398, 96, 360);
  drawText(cr, "STUDIO", latinFont(), captionLook(30), 398, 146, 360);
}

}  // namespace

// The unlit logo is the lit one in stone grey, so the reveal only brings the colour in.
void studioLogo(cairo_t* cr, bool lit) {
  if (lit) {
    litStudioLogo(cr);
    return;
  }
  // The group collects the logo on a transparent surface, so the result can serve both as a
  // picture and, through its alpha, as a mask. Popping it also restores the drawing state the logo
  // changed.
  cairo_push_group(cr);
  litStudioLogo(cr);
  cairo_pattern_t* logo = cairo_pop_group(cr);
  cairo_set_source(cr, logo);
  cairo_paint(cr);
  // This operator keeps the hue and lightness already on the canvas and takes only the saturation
  // of the stone colour. The mask limits it to the logo's own shape, so the surroundings are not
  // touched.
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_SATURATION);
  setSource(cr, palette::stone);
  cairo_mask(cr, logo);
  // ATOP paints only where something is already drawn, so the darkening to 65 percent leaves
  // transparent parts transparent.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
  cairo_paint(cr);
  // The operator was changed outside any saved state, so it has to be put back by hand or the
  // caller's next drawing would still use ATOP.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_destroy(logo);
}

void commonBackdrop(cairo_t* cr) {
  rockWall(cr, 77);
  lampGlow(cr, 300, 110);
  lampGlow(cr, W - 300, 110);
  // The darkening starts 200 from the centre. The window's corners are about 652 away, short of
  // the outer radius of 720, so they get an alpha of about 0.52 rather than the full 0.6.
  cairo_pattern_t* vignette = cairo_pattern_create_radial(W / 2, H / 2, 200, W / 2, H / 2, 720);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.08, 0.03, 0.01, 0.6);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);
}

void menuBackdrop(cairo_t* cr) {
  // The sky ends at y 448. The first hill's ridge never drops below 420 and is filled to the
  // bottom, so it hides that edge.
  verticalGradient(cr, {0, 0, W, H * 0.7}, Color::hex(0x5fb6ea), Color::hex(0xffd9a0));
  softGlow(cr, 600, 360, 300, palette::gold.withAlpha(0.5));
  cloud(cr, 700, 70, 0.8);
  cloud(cr, 960, 170, 1.0);
  cloud(cr, 40, 300, 0.7);
  hills(cr, 380, 40, 700, 0.5, Color::hex(0x9fcf6a));
  hills(cr, 440, 30, 520, 2.0, Color::hex(0x7bb24a));
  hills(cr, 500, 12, 900, 1.0, palette::ochre.darker(0.1));
  // The gradient begins in the colour of the last hill, so the ground joins it without a visible
  // line.
  verticalGradient(cr, {0, 510, W, H - 510}, palette::ochre.darker(0.1),
                   palette::terracotta.darker(0.3));
  grassTufts(cr, 506, 8);
  rockMound(cr, 110, 520);
  // The mouth spans x 150 to 400, so the track below starts right at its edge. Track and cart
  // share the y of 532, which keeps the wheels on the rails.
  mineEntrance(cr, 150, 520);
  track(cr, 400, 1110, 532);
  oreCart(cr, 470, 532);
  // The title board stands over the hills, clear of the play and store buttons on the right.
  const Box board{90, 70, 540, 156};
  // The two ropes hang 60 in from the board's ends, at x 150 and 570. They run 6 past its top edge
  // and are drawn first, so the board covers their ends.
  for (int side = 0; side < 2; ++side) {
    const double x = board.x + 60 + side * (board.w - 120);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, board.y + 6);
  }
  setSource(cr, palette::woodDark);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  woodPanel(cr, board, 40, 21);
  drawText(cr, "OREVAULT", latinFont(), titleLook(100), board.cx(), board.cy() - 4, board.w - 40);
  pickaxeIcon(cr, {board.x - 40, board.y - 40, 100, 100});
  gem(cr, {board.right() - 40, board.y - 24, 64, 54}, palette::teal);
}

void levelMapBackdrop(cairo_t* cr) {
  verticalGradient(cr, {0, 0, W, H}, Color::hex(0x9ad46a), Color::hex(0x5e9c3a));
  // Every wave below has a period dividing the width, so the page tiles.
  hills(cr, 150, 30, W / 2, 0.3, Color::hex(0x86c458));
  hills(cr, 360, 24, W / 3, 1.3, Color::hex(0x74b04a));
  // The trail runs on past both edges so its sloped ends are not cut square at the seam.
  cairo_new_path(cr);
  for (double x = -40; x <= W + 40; x += 4) {
    // The two waves repeat once and three times over the width, so the trail has the same height
    // and slope at both edges; y is 330 at x 0 and at x 1136.
    const double y = 330 + 170 * std::sin(2 * M_PI * x / W) + 40 * std::sin(6 * M_PI * x / W);
    // With the path empty, the first cairo_line_to acts as a move, so the loop needs no separate
    // start point.
    cairo_line_to(cr, x, y);
  }
  setSource(cr, palette::sand.darker(0.3));
  cairo_set_line_width(cr, 62);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // The darker 62 wide stroke keeps the path for the 50 wide one on top, which leaves a border of
  // 6 on each side.
  cairo_stroke_preserve(cr);
  setSource(cr, palette::sand);
  cairo_set_line_width(cr, 50);
  cairo_stroke(cr);
  Rng rng(404);
  for (int i = 0; i < 60; ++i) {
    // A radius of at most 26 and a margin of 40 keep the scenery clear of both side edges, so
    // nothing is cut at the seam.
    const double x = rng.range(40, W - 40), y = rng.range(30, H - 20);
    const double r = rng.range(12, 26);
    switch (i % 4) {
      case 0: {
        const Box trunk{x - r * 0.18, y, r * 0.36, r * 0.9};
        roundedRectPath(cr, trunk, 3);
        paintShape(cr, palette::wood, trunk, 2);
        // The crown is painted over the trunk and hides most of it: with r 20 it reaches 16 below
        // y, and the trunk 18.
        circlePath(cr, x, y - r * 0.2, r);
        paintShape(cr, palette::green.darker(0.1), {x - r, y - r * 1.2, 2 * r, 2 * r});
        break;
      }
      case 1:
        circlePath(cr, x, y, r * 0.8);
        paintShape(cr, palette::green.darker(0.2), {x - r, y - r, 2 * r, 2 * r});
        break;
      case 2:
        ellipsePath(cr, {x - r * 0.6, y - r * 0.3, r * 1.2, r * 0.7});
        paintShape(cr, palette::stoneWarm, {x - r, y - r, 2 * r, 2 * r});
        break;
      default: {
        // Only flowers draw this extra random number, so changing which items are flowers moves
        // all the later scenery. Their size is fixed and ignores r.
        const Color petals = rng.uniform() < 0.5 ? palette::pink : palette::cream;
        for (int p = 0; p < 5; ++p) {
          const double a = p * 2 * M_PI / 5;
          circlePath(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3);
        }
        setSource(cr, petals);
        cairo_fill(cr);
        circlePath(cr, x, y, 2.2);
        setSource(cr, palette::gold);
        cairo_fill(cr);
        break;
      }
    }
  }
}

}  // namespace assetgen
