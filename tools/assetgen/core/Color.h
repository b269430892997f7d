// Colours of the drawing kit and the one palette every picture draws from, so the game reads as
// the work of one artist: warm woods, golds and earth, with outlines a darker shade of the fill.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen {

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // 0xRRGGBB, opaque.
  static constexpr Color hex(std::uint32_t rgb) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, 1};
  }
  Color mix(Color other, double t) const;  // t = 0 gives this, 1 gives other
  Color darker(double amount = 0.35) const { return mix(Color{0.12, 0.06, 0.04, a}, amount); }
  Color lighter(double amount = 0.35) const { return mix(Color{1, 0.98, 0.92, a}, amount); }
  Color outline() const { return darker(0.55); }  // never pure black
  Color desaturated(double amount = 0.75) const;
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
};

void setSource(cairo_t* cr, Color c);

namespace palette {
inline constexpr Color wood = Color::hex(0xb0703a);
inline constexpr Color woodLight = Color::hex(0xd9a066);
inline constexpr Color woodDark = Color::hex(0x6e3f1e);
inline constexpr Color gold = Color::hex(0xf5c232);
inline constexpr Color goldDeep = Color::hex(0xd08a14);
inline constexpr Color cream = Color::hex(0xfff1cf);
inline constexpr Color parchment = Color::hex(0xf4dca4);
inline constexpr Color stone = Color::hex(0x8d8a86);
inline constexpr Color stoneWarm = Color::hex(0x9c8a78);
inline constexpr Color iron = Color::hex(0x6f7a85);
inline constexpr Color red = Color::hex(0xe0483c);
inline constexpr Color orange = Color::hex(0xf08a24);
inline constexpr Color green = Color::hex(0x5cb83c);
inline constexpr Color teal = Color::hex(0x2fb3a8);
inline constexpr Color blue = Color::hex(0x3c8ee0);
inline constexpr Color purple = Color::hex(0x9a5cd0);
inline constexpr Color pink = Color::hex(0xf07ab0);
inline constexpr Color ice = Color::hex(0xbfe8f5);
inline constexpr Color sky = Color::hex(0x8fd0f0);
inline constexpr Color dusk = Color::hex(0xf59a4a);
inline constexpr Color terracotta = Color::hex(0xb95a32);
inline constexpr Color ochre = Color::hex(0xd08f3c);
inline constexpr Color loam = Color::hex(0x5a3d28);
inline constexpr Color grass = Color::hex(0x6cc04a);
inline constexpr Color sand = Color::hex(0xe2bf7a);
inline constexpr Color ink = Color::hex(0x3a2414);  // text outlines and deepest shadows
inline constexpr Color white = Color::hex(0xffffff);
}  // namespace palette

}  // namespace assetgen
