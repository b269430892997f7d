// Sums are taken in 64 bits: a saved place near the largest int must not overflow.
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

#include "toolchain/Ranges.h"

namespace ov {
namespace {

bool contains(const ScreenArea& screen, std::int64_t x, std::int64_t y) {
  return x >= screen.x && x < std::int64_t(screen.x) + screen.width && y >= screen.y &&
         y < std::int64_t(screen.y) + screen.height;
}

// Clamps a side to what the screen (and any device) can show.
int fitSide(int side, int screenSide) {
  return std::clamp(side, 1, std::max(1, std::min(screenSide, kLargestWindowSide)));
}

// Clamps a start so that [start, start + side) lies within the screen's span.
int fitStart(int start, int side, int screenStart, int screenSide) {
  const std::int64_t last = std::int64_t(screenStart) + screenSide - side;
  return int(
      std::clamp<std::int64_t>(start, screenStart, std::max<std::int64_t>(screenStart, last)));
}

}  // namespace

WindowPlacement placeOnScreens(const WindowState& remembered, std::span<const ScreenArea> screens) {
  WindowPlacement placement{remembered, false};
  WindowState& state = placement.state;
  state.fullscreen = false;
  const std::int64_t centreX = std::int64_t(remembered.x) + remembered.width / 2;
  const std::int64_t centreY = std::int64_t(remembered.y) + remembered.height / 2;
  const auto home = toolchain::ranges::find_if(
      screens, [&](const ScreenArea& screen) { return contains(screen, centreX, centreY); });
  if (home == screens.end()) {
    placement.centred = true;
    const ScreenArea first = screens.empty()
                                 ? ScreenArea{0, 0, kLargestWindowSide, kLargestWindowSide}
                                 : screens.front();
    state.width = fitSide(state.width, first.width);
    state.height = fitSide(state.height, first.height);
    return placement;
  }
  state.width = fitSide(state.width, home->width);
  state.height = fitSide(state.height, home->height);
  state.x = fitStart(state.x, state.width, home->x, home->width);
  state.y = fitStart(state.y, state.height, home->y, home->height);
  return placement;
}

}  // namespace ov
