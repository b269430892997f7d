// Desktop windows are resizable, drawn at the screen's own pixels on HiDPI screens (input stays
// in window coordinates) and presented in step with the monitor; the main loop still paces
// itself, so the game runs at 60 frames a second whatever the monitor's refresh.
#include "engine/platform/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"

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

// Whether most of the rectangle's centre lies on one of the screens there are now.
bool isOnAScreen(const WindowState& state) {
  const SDL_Point centre{state.x + state.width / 2, state.y + state.height / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) return true;
  }
  return false;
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
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.headless) flags = 0;
  const bool fullscreen =
      settings.fullscreen || (settings.remembered && settings.remembered->fullscreen);
  if (fullscreen && !settings.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  place(settings);
  window_ = SDL_CreateWindow(settings.title.c_str(), normal_.x, normal_.y, normal_.width,
                             normal_.height, flags);
  if (!window_) {
    logError(kLog, std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  noteGeometry();
  // Exact fit stretches pictures to any window size; smooth them rather than show blocks.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (!settings.headless) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // The software renderer is the headless choice and the fallback without a usable GPU.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    logError(kLog, std::string("cannot create a renderer: ") + SDL_GetError());
    close();
    return false;
  }
  return true;
}

Size Window::size() const {
  int width = 0, height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
  return Size(static_cast<float>(width), static_cast<float>(height));
}

void Window::toggleFullscreen() {
  if (!window_) return;
  const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::place(const Settings& settings) {
  normal_ = {int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), settings.width,
             settings.height, false};
  if (settings.headless || !settings.remembered) return;
  WindowState remembered = *settings.remembered;
  remembered.fullscreen = false;
  if (!isOnAScreen(remembered)) {
    remembered.x = int(SDL_WINDOWPOS_CENTERED);
    remembered.y = int(SDL_WINDOWPOS_CENTERED);
  }
  normal_ = remembered;
}

void Window::noteGeometry() {
  if (!window_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
  SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
}

WindowState Window::state() const {
  WindowState state = normal_;
  state.fullscreen = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                                    SDL_WINDOW_FULLSCREEN_DESKTOP;
  return state;
}

void Window::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  renderer_ = nullptr;
  window_ = nullptr;
}

}  // namespace ov
