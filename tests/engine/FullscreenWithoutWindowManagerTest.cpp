// Fullscreen on an X server without a window manager: nobody resizes the window, so it must
// cover the screen itself; the drawing, SDL's idea of the window and the real X window share
// one size after every switch, and clicks map over that size.
#include <gtest/gtest.h>
// Xlib's macros after the test framework, whose names they would replace.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Window.h"
#include "support/BareXServer.h"

// SDL's X video talks to D-Bus, whose library keeps a buffer to the end of the process.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so";
}

namespace {

struct Sizes {
  int windowX = 0, windowY = 0;  // X's own window, as the screen shows it
  int sdlX = 0, sdlY = 0;        // SDL's idea, which input and the director's mapping use
  int drawnX = 0, drawnY = 0;    // the renderer's output
};

// The X window's size as the X server has it, through Xlib as SDL loaded it.
std::optional<std::pair<int, int>> xWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  void* xlib = SDL_LoadObject("libX11.so.6");
  using GetAttributes = Status (*)(Display*, Window, XWindowAttributes*);
  const auto get = reinterpret_cast<GetAttributes>(SDL_LoadFunction(xlib, "XGetWindowAttributes"));
  XWindowAttributes attributes{};
  const bool got = get && get(info.info.x11.display, info.info.x11.window, &attributes) != 0;
  SDL_UnloadObject(xlib);
  if (!got) return std::nullopt;
  return std::pair{attributes.width, attributes.height};
}

Sizes settle(ov::Window& window) {
  // Let X and SDL exchange what the switch caused.
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Delay(10);
  }
  Sizes sizes;
  const auto real = xWindowSize(window.sdlWindow());
  EXPECT_TRUE(real);
  if (real) std::tie(sizes.windowX, sizes.windowY) = *real;
  SDL_GetWindowSize(window.sdlWindow(), &sizes.sdlX, &sizes.sdlY);
  SDL_GetRendererOutputSize(window.sdlRenderer(), &sizes.drawnX, &sizes.drawnY);
  return sizes;
}

void expectOneSize(const Sizes& sizes, int width, int height, const char* when) {
  EXPECT_EQ(sizes.windowX, width) << when;
  EXPECT_EQ(sizes.windowY, height) << when;
  EXPECT_EQ(sizes.sdlX, width) << when;
  EXPECT_EQ(sizes.sdlY, height) << when;
  EXPECT_EQ(sizes.drawnX, width) << when;
  EXPECT_EQ(sizes.drawnY, height) << when;
}

class FullscreenWithoutWindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.running()) GTEST_SKIP() << "no Xvfb here (scripts/install-deps.sh installs it)";
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver) driver_ = driver;
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", server_.display().c_str(), 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (!server_.running()) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (driver_)
      setenv("SDL_VIDEODRIVER", driver_->c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
  }

  ovtest::BareXServer server_{1280, 800};
  std::optional<std::string> driver_;
};

TEST_F(FullscreenWithoutWindowManagerTest, TheWindowCoversTheScreenAndComesBackWhole) {
  ov::Window window;
  ov::Window::Settings settings;
  settings.renderer = ov::RendererChoice::Software;
  ASSERT_TRUE(window.open(settings));
  expectOneSize(settle(window), 1136, 640, "windowed");
  window.toggleFullscreen();
  EXPECT_TRUE(window.isFullscreen());
  expectOneSize(settle(window), 1280, 800, "fullscreen");
  window.toggleFullscreen();
  EXPECT_FALSE(window.isFullscreen());
  expectOneSize(settle(window), 1136, 640, "windowed again");
  EXPECT_EQ(window.state().width, 1136);
  EXPECT_FALSE(window.state().fullscreen);
}

TEST_F(FullscreenWithoutWindowManagerTest, StartingInFullscreenCoversTheScreen) {
  ov::Window window;
  ov::Window::Settings settings;
  settings.renderer = ov::RendererChoice::Software;
  settings.fullscreen = true;
  ASSERT_TRUE(window.open(settings));
  expectOneSize(settle(window), 1280, 800, "started fullscreen");
  EXPECT_TRUE(window.state().fullscreen);
  EXPECT_EQ(window.state().width, 1136);
  window.toggleFullscreen();
  expectOneSize(settle(window), 1136, 640, "left fullscreen");
}

}  // namespace
