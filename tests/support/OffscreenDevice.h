// The drawing device of the suites that check real pixels: SDL's offscreen video driver with its
// software renderer at the design size, every texture loaded while it is open uploaded to it, and
// frames read back through PNG screenshots, so a test sees exactly what the game would show.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "support/PixelFile.h"

namespace ovtest {

class OffscreenDevice {
 public:
  OffscreenDevice() = default;
  OffscreenDevice(const OffscreenDevice&) = delete;
  OffscreenDevice& operator=(const OffscreenDevice&) = delete;
  ~OffscreenDevice() { close(); }

  // Starts SDL's video, opens the headless window and makes it the texture device. A failure is
  // a fatal test failure: call it through ASSERT_NO_FATAL_FAILURE.
  void open() {
    ov::Window::prepareHeadlessEnvironment();
    videoStarted_ = true;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ov::Window::Settings settings;
    settings.headless = true;
    window_ = std::make_unique<ov::Window>();
    ASSERT_TRUE(window_->open(settings));
    ov::Texture::setDevice(window_->sdlRenderer());
    renderer_ = std::make_unique<ov::SdlRenderer>(window_->sdlRenderer(), ov::Size(1136, 640));
  }

  // Releases the texture device, the renderer and the window and stops SDL's video; textures
  // made afterwards belong to no device. Safe to call twice.
  void close() {
    ov::Texture::setDevice(nullptr);
    renderer_.reset();
    window_.reset();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }

  // Runs advance() with the device as the director's renderer and a screenshot asked for at
  // path; whether the PNG was written. The director has no renderer again afterwards.
  template <typename Advance>
  [[nodiscard]] bool screenshot(const std::string& path, Advance&& advance) {
    bool written = false;
    renderer_->requestScreenshot(path, [&written](bool ok) { written = ok; });
    ov::Director* director = ov::Director::getInstance();
    director->setRenderer(renderer_.get());
    advance();
    director->setRenderer(nullptr);
    return written;
  }

  // Draws one frame of the running scene (no time passes) into the PNG at path and reads it
  // back as ARGB8888; a failed expectation and null when it was not written.
  SurfacePtr frame(const std::string& path) {
    EXPECT_TRUE(screenshot(path, [] { ov::Director::getInstance()->step(0.0f); })) << path;
    return loadPixels(path);
  }

 private:
  std::unique_ptr<ov::Window> window_;
  std::unique_ptr<ov::SdlRenderer> renderer_;
  bool videoStarted_ = false;
};

}  // namespace ovtest
