// Scenes drawn for real: SDL's offscreen video driver with the software renderer at the design
// size, textures uploaded to that device, and each frame read back through a PNG screenshot so
// tests check pixels of exactly what the game would show.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "VisualsTestSupport.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Texture.h"

namespace ovtest {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

class OffscreenFixture : public VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    ov::Window::prepareHeadlessEnvironment();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ov::Window::Settings settings;
    settings.headless = true;
    ASSERT_TRUE(window_->open(settings));
    ov::Texture::setDevice(window_->sdlRenderer());
    renderer_ = std::make_unique<ov::SdlRenderer>(window_->sdlRenderer(), ov::Size(1136, 640));
    director()->setClearColor({0, 0, 0, 255});
  }
  void TearDown() override {
    VisualsTest::TearDown();
    ov::Texture::setDevice(nullptr);
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Draws one frame of the running scene and returns it as a surface (ARGB8888).
  SurfacePtr frame(const std::string& path) {
    bool written = false;
    renderer_->requestScreenshot(path, [&written](bool ok) { written = ok; });
    director()->setRenderer(renderer_.get());
    director()->step(0.0f);
    director()->setRenderer(nullptr);
    EXPECT_TRUE(written) << path;
    SurfacePtr loaded(IMG_Load(path.c_str()), &SDL_FreeSurface);
    if (!loaded) return SurfacePtr(nullptr, &SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                      &SDL_FreeSurface);
  }

  // The colour at a world point (origin lower left, y up).
  static SDL_Color pixelAt(const SDL_Surface* surface, ov::Vec2 world) {
    const int x = static_cast<int>(world.x), y = surface->h - 1 - static_cast<int>(world.y);
    const Uint32 value = static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    return {static_cast<Uint8>(value >> 16), static_cast<Uint8>(value >> 8),
            static_cast<Uint8>(value), 255};
  }

  // A texture of one opaque colour.
  static ov::Texture* solidTexture(int width, int height, SDL_Color color) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255));
    return ov::Texture::createWithSurface(surface.get());
  }

  std::unique_ptr<ov::SdlRenderer> renderer_;

 private:
  std::unique_ptr<ov::Window> window_ = std::make_unique<ov::Window>();
};

}  // namespace ovtest
