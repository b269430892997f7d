// The program's window and its drawing device. Headless mode uses SDL's offscreen driver with
// the software renderer, so screenshots work on machines without a display.
#pragma once

#include <optional>
#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/base/Size.h"
#include "engine/platform/ContextAttributes.h"
#include "engine/platform/WindowState.h"

struct SDL_Renderer;
struct SDL_Window;

namespace ov {

class Window {
 public:
  struct Settings {
    std::string title = app::kName;
    // window size in window coordinates
    int width = static_cast<int>(app::kDesignSize.width);
    int height = static_cast<int>(app::kDesignSize.height);
    bool headless = false;
    bool fullscreen = false;
    // Where the player left the window last time; the centre of the screen at the default
    // size when none (or when that place is on no screen now).
    std::optional<WindowState> remembered;
    ContextAttributes context;  // asked of the drawing surface before the window is made
  };

  // Sets the environment SDL reads at start-up for headless runs (offscreen video, software
  // framebuffer, silent audio). Must run before SDL_Init.
  static void prepareHeadlessEnvironment();

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Opens the window and its renderer (SDL video must be initialised). False, logged, when
  // either cannot be made; nothing is left open then.
  [[nodiscard]] bool open(const Settings& settings);

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // The size in window coordinates, the space mouse and finger positions arrive in.
  Size size() const;
  void toggleFullscreen();
  // Takes note of the window's place and size while it is neither fullscreen, maximised nor
  // minimised (called when it moves or changes size), for state().
  void noteGeometry();
  // The state to remember: the last normal place and size, and whether it is fullscreen now.
  WindowState state() const;

 private:
  void close();
  void place(const Settings& settings);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowState normal_;  // last place and size seen in the normal state
};

}  // namespace ov
