// A level drawn for real, to look at and to check pixels of: the offscreen drawing device opened
// over the bars' level surroundings, so every texture loaded afterwards is uploaded to it.
// Frames are written as PNG files into the build folder.
#pragma once

#include <string>

#include "game/bars/LevelBarsFixture.h"
#include "support/OffscreenDevice.h"

namespace barstest {

using SurfacePtr = ovtest::SurfacePtr;

class OffscreenLevelFixture : public LevelBarsFixture {
 protected:
  void SetUp() override {
    LevelBarsFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(device_.open());
  }

  void TearDown() override {
    LevelBarsFixture::TearDown();
    device_.close();
  }

  // Draws one frame of the running scene into <build>/tests/<name> and reads it back (ARGB8888).
  SurfacePtr frame(const std::string& name) {
    return device_.frame(std::string(OREVAULT_TEST_BINARY_DIR) + "/" + name);
  }

  // The brightness (sum of the three channels) at a world point, origin lower left.
  static int brightnessAt(const SDL_Surface* surface, ov::Vec2 world) {
    return ovtest::brightnessAt(surface, world);
  }

 private:
  ovtest::OffscreenDevice device_;
};

}  // namespace barstest
