// The blast: a white-hot star, a fireball of orange puffs, then grey smoke that rises and thins.
// Every frame is centred on the blast point, since the picture is centred on it in play.
#include <algorithm>
#include <cmath>

#include "art/game/FieldProps.h"
#include "art/game/Ink.h"

namespace assetgen::game {
namespace {

constexpr unsigned kSeed = 0xB00Bu;
constexpr int kPuffs = 10;

const Color kWhiteHot{1.0, 0.98, 0.85};
const Color kYellow{1.0, 0.84, 0.25};
const Color kOrange{0.98, 0.5, 0.12};
const Color kSmoke{0.5, 0.47, 0.46};

void burstStar(cairo_t* cr, double cx, double cy, double inner, double outer, int points,
               double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + i * M_PI / points;
    const double r = i % 2 ? inner : outer * (0.8 + 0.2 * noise(kSeed, i));
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
}

}  // namespace

void drawExplosion(cairo_t* cr, double w, double h, int index, int count) {
  const double t = count > 1 ? double(index) / (count - 1) : 0.0;
  const double cx = w / 2, cy = h / 2;
  const double reach = std::min(w, h) / 2 - 3;
  // Squash and stretch: the burst is wide on the first frames and settles.
  const double squash = 1 + 0.18 * std::sin(std::min(1.0, t * 3) * M_PI);
  SavedState saved(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, squash, 1 / squash);
  cairo_translate(cr, -cx, -cy);

  if (t < 0.45) {
    const double grow = std::min(1.0, 0.45 + t * 2.4);
    burstStar(cr, cx, cy, reach * 0.42 * grow, reach * grow, 9, t * 0.8);
    const Color star = kYellow.mix(kOrange, t * 2);
    setSource(cr, star.withAlpha(1 - t));
    cairo_fill_preserve(cr);
    setSource(cr, kOrange.darker(0.3).withAlpha(1 - t));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  const double smoke = std::clamp((t - 0.3) / 0.45, 0.0, 1.0);
  const double fade = t < 0.7 ? 1.0 : std::max(0.0, 1 - (t - 0.7) / 0.36);
  const double spread = 0.25 + 0.55 * std::sqrt(t);
  const double rise = -t * reach * 0.25;
  for (int i = 0; i < kPuffs; ++i) {
    const double a = i * 2 * M_PI / kPuffs + noise(kSeed, 10 + i) * 0.6;
    const double d = reach * spread * (0.45 + 0.3 * noise(kSeed, 20 + i));
    const double r = reach * (0.2 + 0.1 * noise(kSeed, 30 + i)) * (0.7 + 0.6 * std::sqrt(t));
    const double px = cx + std::cos(a) * d;
    const double py = cy + std::sin(a) * d + rise * (0.6 + 0.4 * noise(kSeed, 40 + i));
    const Color fire = kYellow.mix(kOrange, std::min(1.0, t * 2.5 + 0.3 * noise(kSeed, 50 + i)));
    const Color colour = fire.mix(kSmoke, smoke);
    SavedState puff(cr);
    cairo_push_group(cr);
    lumpPath(cr, px, py, std::min(r, reach - d + r * 0.2), std::min(r, reach - d + r * 0.2), 7,
             0.15, kSeed + i);
    paintBody(cr, colour, {2.5, 0.2, 0.12});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, fade);
  }
  // The white-hot core burns out over the first half.
  if (t < 0.55) {
    const double core = reach * 0.38 * (1 - t / 0.55) + 2;
    lumpPath(cr, cx, cy, core, core, 8, 0.2, kSeed + 99);
    setSource(cr, kWhiteHot.withAlpha(0.95));
    cairo_fill(cr);
  }
  // Sparks flying out early on.
  if (t > 0.05 && t < 0.6) {
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4 + 0.4 + noise(kSeed, 60 + i) * 0.3;
      const double d = reach * (0.55 + t * 0.75);
      if (d > reach - 3) continue;
      oval(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 3, 3);
      setSource(cr, kYellow.withAlpha(1 - t));
      cairo_fill(cr);
    }
  }
}

}  // namespace assetgen::game
