// A level drawn for real, to look at and to check pixels of: the headless window with SDL's
// software renderer at the design size, so every texture loaded afterwards is uploaded to it.
// Frames are written as PNG files into the build folder.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"
#include "game/bars/LevelBarsFixture.h"

namespace barstest {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class OffscreenLevelFixture : public LevelBarsFixture {
 protected:
  void SetUp() override {
    LevelBarsFixture::SetUp();
    ov::Window::prepareHeadlessEnvironment();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ov::Window::Settings settings;
    settings.headless = true;
    ASSERT_TRUE(window_->open(settings));
    ov::Texture::setDevice(window_->sdlRenderer());
    renderer_ = std::make_unique<ov::SdlRenderer>(window_->sdlRenderer(), ov::Size(1136, 640));
  }

  void TearDown() override {
    LevelBarsFixture::TearDown();
    ov::Texture::setDevice(nullptr);
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Draws one frame of the running scene into <build>/tests/<name> and reads it back (ARGB8888).
  SurfacePtr frame(const std::string& name) {
    const std::string path = std::string(OREVAULT_TEST_BINARY_DIR) + "/" + name;
    bool written = false;
    renderer_->requestScreenshot(path, [&written](bool ok) { written = ok; });
    ov::Director* director = ov::Director::getInstance();
    director->setRenderer(renderer_.get());
    director->step(0.0f);
    director->setRenderer(nullptr);
    EXPECT_TRUE(written) << path;
    SurfacePtr loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!loaded) return SurfacePtr(nullptr, &SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                      &SDL_FreeSurface);
  }

  // The brightness (sum of the three channels) at a world point, origin lower left.
  static int brightnessAt(const SDL_Surface* surface, ov::Vec2 world) {
    const int x = static_cast<int>(world.x);
    const int y = surface->h - 1 - static_cast<int>(world.y);
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return static_cast<int>(((value >> 16) & 0xff) + ((value >> 8) & 0xff) + (value & 0xff));
  }

 private:
  std::unique_ptr<ov::Window> window_ = std::make_unique<ov::Window>();
  std::unique_ptr<ov::SdlRenderer> renderer_;
};

}  // namespace barstest
