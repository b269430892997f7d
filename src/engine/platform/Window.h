// The program's window and its drawing device. Headless mode uses SDL's offscreen driver with
// the software renderer, so screenshots work on machines without a display.
#pragma once

#include <optional>
#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/base/Size.h"
#include "engine/platform/ContextAttributes.h"
#include "engine/platform/RendererChoice.h"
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
    RendererChoice renderer = RendererChoice::Auto;  // headless windows always draw in software
  };

  // Sets the environment SDL reads at start-up for headless runs (offscreen video, software
  // framebuffer, silent audio). Must run before SDL_Init.
  static void prepareHeadlessEnvironment();

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Opens the window and its renderer (SDL video must be initialised). A remembered window
  // that cannot open at its size opens at the default. False, logged, when neither the window
  // nor a renderer can be made; nothing is left open then.
  [[nodiscard]] bool open(const Settings& settings);

  // Whether SDL's software renderer draws (headless, chosen, or OpenGL is itself software).
  bool drawsInSoftware() const { return software_; }
  // The renderer in use and why ("software: OpenGL here is llvmpipe ..."), for the statistics
  // and the verbose log.
  const std::string& rendererDescription() const { return rendererDescription_; }

  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  // The size in window coordinates, the space mouse and finger positions arrive in.
  Size size() const;
  // Switches fullscreen on and off. Where no window manager would make the window fullscreen,
  // it covers its screen without a border instead, so the drawing, the window and the mapping
  // of clicks always share one size.
  void toggleFullscreen();
  bool isFullscreen() const;
  // Takes note of the window's place and size while it is neither fullscreen, maximised nor
  // minimised (called when it moves or changes size), for state().
  void noteGeometry();
  // The state to remember: the last normal place and size, and whether it is fullscreen now.
  WindowState state() const;

 private:
  void close();
  void place(const Settings& settings);
  bool create(const Settings& settings, unsigned flags);
  bool createRenderer();
  void setFullscreen(bool fullscreen);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowState normal_;           // last place and size seen in the normal state
  bool coveringScreen_ = false;  // fullscreen made by hand, without a window manager
  bool software_ = false;
  std::string rendererDescription_;
};

}  // namespace ov
