// Full-window pictures of the menus and the start-up logo.
#pragma once

#include <cairo.h>

namespace assetgen {

inline constexpr int kLogoWidth = 640;
inline constexpr int kLogoHeight = 220;

// The maker's logo; unlit is the dim picture the lit one is revealed over.
void studioLogo(cairo_t* cr, bool lit);
// Behind mode selection, map selection and the store: a lamp-lit mine wall.
void commonBackdrop(cairo_t* cr);
// The main menu: the mine entrance under a warm sky, with the game's title.
void menuBackdrop(cairo_t* cr);
// Level selection: a trail across the hills; the left and right edges meet seamlessly.
void levelMapBackdrop(cairo_t* cr);

}  // namespace assetgen
