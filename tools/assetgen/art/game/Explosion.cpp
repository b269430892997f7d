// The blast: a white-hot star, a fireball of puffs hottest at the middle, then grey smoke that
// swells, rises a little and thins out. Every frame is centred on the blast point, as the game
// centres the picture on it.
#include <algorithm>
#include <cmath>

#include "art/game/FieldProps.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

constexpr unsigned kSeed = 0xB00Bu;
constexpr int kPuffs = 13;

const Color kWhiteHot{1.0, 0.98, 0.85};
const Color kYellow{1.0, 0.84, 0.25};
const Color kOrange{0.98, 0.5, 0.12};
const Color kEmber{0.78, 0.26, 0.12};
const Color kSmoke{0.52, 0.49, 0.48};

Color heatColour(double heat) {
  if (heat > 0.66) return kYellow.mix(kWhiteHot, (heat - 0.66) / 0.34);
  if (heat > 0.33) return kOrange.mix(kYellow, (heat - 0.33) / 0.33);
  return kEmber.mix(kOrange, std::max(0.0, heat) / 0.33);
}

void burstStar(cairo_t* cr, double cx, double cy, double inner, double outer, double turn) {
  constexpr int kPoints = 10;
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * kPoints; ++i) {
    const double a = turn + i * M_PI / kPoints;
    const double r = i % 2 ? inner : outer * (0.75 + 0.25 * noise(kSeed, i));
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

}  // namespace

void drawExplosion(cairo_t* cr, double w, double h, int index, int count) {
  const double t = count > 1 ? double(index) / (count - 1) : 0.0;
  const double cx = w / 2, cy = h / 2;
  const double reach = std::min(w, h) / 2 - 3;
  const double ease = 1 - (1 - t) * (1 - t);
  // Squash and stretch: wide on the first frames, settling as it burns.
  const double squash = 1 + 0.16 * std::sin(std::min(1.0, t * 2.5) * M_PI);
  SavedState saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squash, 1 / squash);
  cairo_translate(cr, -cx, -cy);

  if (t < 0.5) {
    const double grow = std::min(1.0, 0.55 + t * 2.2);
    burstStar(cr, cx, cy, reach * 0.5 * grow, reach * grow, t * 0.6);
    cairo_push_group(cr);
    paintBody(cr, kYellow.mix(kOrange, t * 1.6), {2.5, 0.12, 0.1});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 1 - t * 1.6);
  }
  const double smoke = std::clamp((t - 0.32) / 0.4, 0.0, 1.0);
  const double fade = t < 0.62 ? 1.0 : std::max(0.0, 1 - (t - 0.62) / 0.42);
  const double spread = reach * (0.2 + 0.45 * ease);
  const double rise = -reach * 0.2 * smoke;
  // Outer puffs first, so the hot middle sits on top.
  for (int k = kPuffs - 1; k >= 0; --k) {
    const double f = k == 0 ? 0.0 : std::sqrt(double(k) / kPuffs);
    const double a = k * 2.4 + noise(kSeed, 10 + k) * 0.5;
    const double d = spread * f;
    double r = reach * (0.24 + 0.08 * noise(kSeed, 30 + k)) * (0.55 + 0.6 * ease);
    r = std::min(r, reach - d - 1);
    if (r < 2) continue;
    const double px = cx + std::cos(a) * d;
    const double py = cy + std::sin(a) * d + rise * (0.5 + 0.5 * noise(kSeed, 40 + k));
    const double heat = (1 - 0.55 * f) * (1 - t * 1.3) + 0.15;
    const Color colour = heatColour(heat).mix(kSmoke.mix(kSmoke.lighter(0.3), 1 - f), smoke);
    cairo_push_group(cr);
    lumpPath(cr, px, py, r, r, 7, 0.14, kSeed + k);
    paintBody(cr, colour, {2.5, 0.18, 0.14});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, fade);
  }
  // Sparks flung out early on.
  if (t > 0.05 && t < 0.55) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4 + 0.4 + noise(kSeed, 60 + i) * 0.3;
      const double d = reach * (0.6 + t * 0.7);
      if (d > reach - 3) continue;
      oval(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 3, 3);
      setSource(cr, kYellow.withAlpha(1 - t));
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen::game
