// Where a remembered window may open: a saved state comes from a file, so its numbers can be
// anything; the window it asks for must fit the screens there are now.
#pragma once

#include <span>

#include "engine/platform/WindowState.h"

namespace ov {

// A screen's area in window coordinates of the desktop.
struct ScreenArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The largest side any window may have: drawing devices refuse bigger ones.
inline constexpr int kLargestWindowSide = 16384;

// The remembered state cut down to the screens: no side larger than the screen its centre lies
// on, kept wholly on that screen. A state whose centre is on no screen opens centred (centred
// set) at its size cut down to the first screen. Never fullscreen: that is the caller's choice.
struct WindowPlacement {
  WindowState state;
  bool centred = false;
};
WindowPlacement placeOnScreens(const WindowState& remembered, std::span<const ScreenArea> screens);

}  // namespace ov
