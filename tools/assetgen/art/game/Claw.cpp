// Two prongs hinged on a round hub under a shackle, a short third one between them; open they
// spread to the frame's sides, closed their tips meet under the hub.
#include "art/game/Claw.h"

#include <initializer_list>

namespace assetgen::game {
namespace {

constexpr double kCx = kClawWidth / 2.0;
constexpr double kHubY = 10;

void prong(cairo_t* cr, const ClawStyle& style, int side, bool closed) {
  const double s = side;
  const double tipX = closed ? kCx + s * 2.5 : kCx + s * 12.5;
  const double elbowX = closed ? kCx + s * 11 : kCx + s * 13;
  const double tipY = kClawHeight - 2.5;
  cairo_move_to(cr, kCx + s * 2, kHubY);
  if (style.angular) {
    cairo_line_to(cr, elbowX, kHubY + 9);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, tipX - s * 4, tipY - 4);
    cairo_line_to(cr, elbowX - s * 4.5, kHubY + 9);
    cairo_line_to(cr, kCx + s * 1, kHubY + 5);
  } else {
    cairo_curve_to(cr, elbowX + s * 2, kHubY + 2, elbowX + s * 1, tipY - 6, tipX, tipY);
    cairo_curve_to(cr, tipX - s * 2, tipY - 1, tipX - s * 4, tipY - 3, tipX - s * 4, tipY - 5);
    cairo_curve_to(cr, elbowX - s * 3, tipY - 9, elbowX - s * 2, kHubY + 6, kCx, kHubY + 5);
  }
  cairo_close_path(cr);
  paintBody(cr, side < 0 ? style.metal : style.metal.darker(0.08), {2.2, 0.2, 0.12});
}

}  // namespace

void drawClaw(cairo_t* cr, const ClawStyle& style, bool closed) {
  // Shackle the rope ties to.
  roundedRect(cr, kCx - 3, 1.2, 6, 7, 2.5);
  paintBody(cr, style.metal.darker(0.1), {2.0, 0.2, 0.1});
  // A shorter middle finger behind the two outer ones gives the claw its depth.
  cairo_move_to(cr, kCx - 3, kHubY + 2);
  cairo_line_to(cr, kCx + 3, kHubY + 2);
  cairo_line_to(cr, kCx + 1.2, closed ? kClawHeight - 6 : kClawHeight - 4);
  cairo_line_to(cr, kCx - 1.2, closed ? kClawHeight - 6 : kClawHeight - 4);
  cairo_close_path(cr);
  paintBody(cr, style.metal.darker(0.25), {2.0, 0.2, 0.1});
  for (int side : {-1, 1}) prong(cr, style, side, closed);
  oval(cr, kCx, kHubY, 5, 5);
  paintBody(cr, style.hub, {2.2, 0.2, 0.15});
  oval(cr, kCx, kHubY, 1.6, 1.6);
  setSource(cr, style.hub.darker(0.6));
  cairo_fill(cr);
  glint(cr, kCx - 2, kHubY - 2, 2.5);
}

}  // namespace assetgen::game
