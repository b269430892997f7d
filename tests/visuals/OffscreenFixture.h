// Scenes drawn for real: the visuals fixture over the offscreen drawing device (SDL's software
// renderer at the design size, textures uploaded to it), each frame read back through a PNG
// screenshot so tests check pixels of exactly what the game would show.
#pragma once

#include <SDL.h>

#include <string>

#include "VisualsTestSupport.h"
#include "support/OffscreenDevice.h"

namespace ovtest {

class OffscreenFixture : public VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(device_.open());
    director()->setClearColor({0, 0, 0, 255});
  }
  void TearDown() override {
    VisualsTest::TearDown();
    device_.close();
  }

  // Draws one frame of the running scene and returns it as a surface (ARGB8888).
  SurfacePtr frame(const std::string& path) { return device_.frame(path); }

  // The colour at a world point (origin lower left, y up).
  static SDL_Color pixelAt(const SDL_Surface* surface, ov::Vec2 world) {
    return ovtest::pixelAt(surface, world);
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

 private:
  OffscreenDevice device_;
};

}  // namespace ovtest
