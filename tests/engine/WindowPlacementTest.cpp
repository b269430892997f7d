// A remembered window is fitted to the screens there are now, whatever numbers its file holds,
// and a window saved larger than any device allows still opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/Window.h"
#include "engine/platform/WindowPlacement.h"

namespace {

// Checks how placeOnScreens turns a remembered window into one that fits the present screens, then
// opens real windows with oversized saved states. The screen holding the window's centre decides:
// the window is shrunk to it and pushed inside. If no screen holds the centre, the result is
// marked centred and only its size matters. The two screens lie side by side, meeting at x = 1920.
constexpr ov::ScreenArea kLeft{0, 0, 1920, 1080};
constexpr ov::ScreenArea kRight{1920, 0, 1280, 800};
constexpr ov::ScreenArea kScreens[] = {kLeft, kRight};

TEST(WindowPlacementTest, FitsTheRememberedWindowToTheScreenItsCentreIsOn) {
  struct Case {
    const char* what;
    ov::WindowState remembered;
    ov::WindowState expected;
    bool centred;
  };
  // The window hanging over the edge has its centre at (1900, 1000), still on the left screen, so
  // it moves to 1920 - 800 = 1120 and 1080 - 600 = 480. With x at INT_MAX, adding half the width
  // does not fit an int, so the centre needs wider arithmetic.
  const Case cases[] = {
      {"fits as it was", {100, 50, 1136, 640, true}, {100, 50, 1136, 640, false}, false},
      {"on the second screen", {2000, 100, 800, 600, false}, {2000, 100, 800, 600, false}, false},
      {"too big for its screen", {2000, 0, 1600, 1000, false}, {1920, 0, 1280, 800, false}, false},
      {"hanging over the edge", {1500, 700, 800, 600, false}, {1120, 480, 800, 600, false}, false},
      {"larger than any device allows",
       {0, 0, 32768, 32768, false},
       {0, 0, 1920, 1080, false},
       true},
      {"off every screen", {-5000, -5000, 800, 600, false}, {-5000, -5000, 800, 600, false}, true},
      {"sums past the largest int",
       {INT_MAX, INT_MAX, 32768, 32768, false},
       {INT_MAX, INT_MAX, 1920, 1080, false},
       true},
      {"sides past the largest int",
       {INT_MIN, 0, INT_MAX, INT_MAX, false},
       {INT_MIN, 0, 1920, 1080, false},
       true},
  };
  for (const Case& c : cases) {
    const ov::WindowPlacement placement = ov::placeOnScreens(c.remembered, kScreens);
    EXPECT_EQ(placement.centred, c.centred) << c.what;
    EXPECT_EQ(placement.state.width, c.expected.width) << c.what;
    EXPECT_EQ(placement.state.height, c.expected.height) << c.what;
    EXPECT_FALSE(placement.state.fullscreen) << c.what;
    // A centred placement does not use the remembered position, so the x and y in those rows are
    // not compared.
    if (!c.centred) {
      EXPECT_EQ(placement.state.x, c.expected.x) << c.what;
      EXPECT_EQ(placement.state.y, c.expected.y) << c.what;
    }
  }
}

TEST(WindowPlacementTest, WithoutScreensOnlyTheDevicesLimitHolds) {
  const ov::WindowPlacement placement = ov::placeOnScreens({0, 0, 32768, 20000, false}, {});
  EXPECT_TRUE(placement.centred);
  EXPECT_EQ(placement.state.width, ov::kLargestWindowSide);
  EXPECT_EQ(placement.state.height, ov::kLargestWindowSide);
}

// A real window on SDL's offscreen driver: sizes a device refuses must not keep the game shut.
TEST(WindowPlacementTest, AWindowSavedTooLargeOpensWithinTheScreen) {
  // SDL picks its video driver when the subsystem starts, so the environment has to be prepared
  // first.
  ov::Window::prepareHeadlessEnvironment();
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Rect screen;
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  for (const ov::WindowState saved : {ov::WindowState{100, 100, 20000, 20000, false},
                                      ov::WindowState{INT_MAX, INT_MAX, 32768, 32768, false}}) {
    // Declared inside the loop, so each window is destroyed before the next opens and before the
    // video subsystem is shut down.
    ov::Window window;
    ov::Window::Settings settings;
    settings.renderer = ov::RendererChoice::Software;
    settings.remembered = saved;
    ASSERT_TRUE(window.open(settings)) << saved.width;
    EXPECT_LE(window.size().width, float(screen.w)) << saved.width;
    EXPECT_LE(window.size().height, float(screen.h)) << saved.width;
    EXPECT_TRUE(window.drawsInSoftware());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
