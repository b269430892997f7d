// Desktop windows are resizable, drawn at the screen's own pixels on HiDPI screens (input stays
// in window coordinates) and presented in step with the monitor; the main loop still paces
// itself, so the game runs at 60 frames a second whatever the monitor's refresh.
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/OpenGlProbe.h"
#include "engine/platform/WindowManagerCheck.h"
#include "engine/platform/WindowPlacement.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "window";

void requestContextAttributes(const ContextAttributes& context) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, context.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, context.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, context.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, context.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, context.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, context.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, context.multisampleSamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, context.multisampleSamples);
}

std::vector<ScreenArea> screens() {
  std::vector<ScreenArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0)
      areas.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
  }
  return areas;
}

// Software when asked, or when asked for nothing and OpenGL would draw on the processor anyway;
// the description names the renderer and why it was chosen.
bool choosesSoftware(RendererChoice choice, std::string& description) {
  if (choice == RendererChoice::Software) {
    description = "software: asked for";
    return true;
  }
  if (choice == RendererChoice::Gpu) {
    description = "gpu: asked for";
    return false;
  }
  const std::optional<std::string> openGl = probeOpenGlRenderer();
  if (!openGl) {
    description = "software: no OpenGL here";
    return true;
  }
  const bool software = isSoftwareRasteriser(*openGl);
  description = (software ? "software: OpenGL here is " : "gpu: ") + *openGl;
  return software;
}

}  // namespace

void Window::prepareHeadlessEnvironment() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::~Window() {
  close();
}

bool Window::open(const Settings& settings) {
  requestContextAttributes(settings.context);
  software_ = settings.headless || choosesSoftware(settings.renderer, rendererDescription_);
  if (settings.headless) rendererDescription_ = "software: headless";
  // A software renderer on a window SDL would otherwise back with an OpenGL texture pays for
  // both; this keeps it on the window system's own framebuffer.
  if (software_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.headless) flags = 0;
  const bool fullscreen =
      settings.fullscreen || (settings.remembered && settings.remembered->fullscreen);
  place(settings);
  bool opened = create(settings, flags);
  if (!opened && settings.remembered) {
    Settings fresh = settings;
    fresh.remembered.reset();
    place(fresh);
    opened = create(fresh, flags);
  }
  if (!opened) return false;
  noteGeometry();
  if (fullscreen && !settings.headless) setFullscreen(true);
  return createRenderer();
}

bool Window::create(const Settings& settings, unsigned flags) {
  window_ = SDL_CreateWindow(settings.title.c_str(), normal_.x, normal_.y, normal_.width,
                             normal_.height, flags);
  if (!window_) logError(kLog, std::string("cannot open the window: ") + SDL_GetError());
  return window_ != nullptr;
}

bool Window::createRenderer() {
  // Exact fit stretches pictures to any window size; smooth them rather than show blocks.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!software_) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // The software renderer is the headless choice and the fallback without a usable GPU.
  if (!renderer_) {
    if (!software_) {
      rendererDescription_ = std::string("software: no accelerated renderer, ") + SDL_GetError();
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    software_ = true;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    logError(kLog, std::string("cannot create a renderer: ") + SDL_GetError());
    close();
    return false;
  }
  logInfo(kLog, "renderer " + rendererDescription_);
  return true;
}

Size Window::size() const {
  int width = 0, height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
  return Size(static_cast<float>(width), static_cast<float>(height));
}

bool Window::isFullscreen() const {
  return coveringScreen_ ||
         (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                         SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::toggleFullscreen() {
  if (window_) setFullscreen(!isFullscreen());
}

void Window::setFullscreen(bool fullscreen) {
  if (coveringScreen_) {
    coveringScreen_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, normal_.width, normal_.height);
    SDL_SetWindowPosition(window_, normal_.x, normal_.y);
  }
  if (!fullscreen || windowManagerHonoursFullscreen(window_)) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // Nobody to make it fullscreen: the window covers its screen itself, without a border.
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
  coveringScreen_ = true;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
}

void Window::place(const Settings& settings) {
  normal_ = {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), settings.width,
             settings.height, false};
  if (settings.headless || !settings.remembered) return;
  const WindowPlacement placement = placeOnScreens(*settings.remembered, screens());
  normal_ = placement.state;
  if (placement.centred) {
    normal_.x = int(SDL_WINDOWPOS_CENTERED);
    normal_.y = int(SDL_WINDOWPOS_CENTERED);
  }
}

void Window::noteGeometry() {
  if (!window_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (coveringScreen_ ||
      (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    return;
  SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
  SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

WindowState Window::state() const {
  WindowState state = normal_;
  state.fullscreen = isFullscreen();
  return state;
}

void Window::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

}  // namespace ov
