// The program's window and its drawing device. Headless mode uses SDL's offscreen driver with
// the software renderer, so screenshots work on machines without a display.
#pragma once

#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/base/Size.h"
#include "engine/platform/ContextAttributes.h"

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

 private:
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace ov
