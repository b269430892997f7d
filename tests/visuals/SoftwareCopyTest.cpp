// On the software renderer upright pictures are copied straight, resampled once to their drawn
// size, opaque ones unblended and the clear skipped under an opaque backdrop. The frames must
// look as they did when every batch went through SDL_RenderGeometry: the same recorded frame is
// drawn both ways and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "DemoScene.h"
#include "VisualsTestSupport.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// How frames were drawn before: every batch one SDL_RenderGeometry call, after a clear.
class GeometryRenderer : public ov::BatchingRenderer {
 public:
  GeometryRenderer(SDL_Renderer* device, int width, int height)
      : device_(device), width_(width), height_(height) {}

 protected:
  void startFrame(ov::Color4B clear) override {
    SDL_SetRenderDrawColor(device_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(device_);
  }
  void submit(const Batch& batch) override {
    std::vector<SDL_Vertex> vertices;
    for (const ov::Vertex& v : batch.vertices) {
      vertices.push_back({{v.position.x * perPointX(), float(height_) - v.position.y * perPointY()},
                          {v.color.r, v.color.g, v.color.b, v.color.a},
                          {v.texCoord.x, v.texCoord.y}});
    }
    SDL_Texture* texture = batch.texture ? batch.texture->backendTexture() : nullptr;
    const SDL_BlendMode blend =
        batch.blend == ov::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    } else {
      SDL_SetRenderDrawBlendMode(device_, blend);
    }
    SDL_RenderGeometry(device_, texture, vertices.data(), int(vertices.size()),
                       batch.indices.data(), int(batch.indices.size()));
  }
  void applyClip(const ov::Rect* world) override {
    if (!world) {
      SDL_RenderSetClipRect(device_, nullptr);
      return;
    }
    const int left = int(std::floor(world->minX() * perPointX()));
    const int right = int(std::ceil(world->maxX() * perPointX()));
    const int top = int(std::floor(float(height_) - world->maxY() * perPointY()));
    const int bottom = int(std::ceil(float(height_) - world->minY() * perPointY()));
    const SDL_Rect pixels{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(device_, &pixels);
  }
  void finishFrame() override {}

 private:
  float perPointX() const { return float(width_) / 1136.0f; }
  float perPointY() const { return float(height_) / 640.0f; }

  SDL_Renderer* device_;
  int width_, height_;
};

// A texture of horizontal stripes whose alpha falls from opaque at the top to clear below.
ov::Texture* fadingStripes(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                     &SDL_FreeSurface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Uint8 alpha = Uint8(255 - 255 * y / (height - 1));
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, Uint8(40 * (y % 6)), Uint8(x * 255 / width), 200, alpha);
    }
  }
  return ov::Texture::createWithSurface(surface.get());
}

struct Difference {
  int largest = 0;     // the largest difference of one channel
  double share = 0.0;  // the share of pixels that differ by more than a few levels
};

Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
  Difference difference;
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const Uint32 p = static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x];
      const Uint32 q = static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x];
      int worst = 0;
      for (int shift : {0, 8, 16}) {
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
      }
      difference.largest = std::max(difference.largest, worst);
      differing += worst > 8 ? 1 : 0;
    }
  }
  difference.share = double(differing) / double(a->w * a->h);
  return difference;
}

class SoftwareCopyTest : public ovtest::VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  }
  void TearDown() override {
    ov::Texture::setDevice(nullptr);
    VisualsTest::TearDown();
  }

  // The scene of the demo over an opaque backdrop, with pictures scaled, turned, mirrored and
  // cut by the screen's edge.
  void buildScene() {
    ov::Scene* scene = ovtest::buildVisualsDemoScene(nullptr);
    ov::Sprite* backdrop = ov::Sprite::create("level_map_bg.png");
    backdrop->setPosition({568, 320});
    backdrop->setScale(1136.0f / backdrop->getContentSize().width,
                       640.0f / backdrop->getContentSize().height);
    scene->addChild(backdrop, -10);
    const struct {
      ov::Vec2 at;
      float scaleX, scaleY, rotation;
      bool flipped;
    } pieces[] = {{{150, 150}, 1.7f, 1.3f, 0, false},  {{400, 120}, 0.6f, 0.6f, 0, false},
                  {{700, 140}, 1.0f, 1.0f, 25, false}, {{950, 150}, 1.4f, 1.4f, 0, true},
                  {{1120, 600}, 2.3f, 2.1f, 0, false}, {{20, 20}, 0.9f, 1.6f, 0, false}};
    for (const auto& piece : pieces) {
      ov::Sprite* sprite = ov::Sprite::createWithTexture(fadingStripes(90, 60));
      sprite->setPosition(piece.at);
      sprite->setScale(piece.scaleX, piece.scaleY);
      sprite->setRotation(piece.rotation);
      sprite->setFlippedX(piece.flipped);
      sprite->setColor({255, 220, 160});
      sprite->setOpacity(210);
      scene->addChild(sprite);
    }
    director()->runWithScene(scene);
    steps(24);
  }

  // The scene drawn at the output size today's way and the new way, and how far they differ.
  Difference drawBothWays(int width, int height) {
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(surface.get());
    ov::Texture::setDevice(device);
    buildScene();
    GeometryRenderer before(device, width, height);
    const SurfacePtr today = drawn(before, device, *surface);
    ov::SdlRenderer now(device, {1136, 640});
    // Twice: the second frame draws from the copies the first one made.
    drawn(now, device, *surface);
    SDL_FillRect(surface.get(), nullptr, 0xFF123456);
    const SurfacePtr copied = drawn(now, device, *surface);
    EXPECT_GT(now.resampledCopies(), 0u);
    ov::Texture::setDevice(nullptr);
    SDL_DestroyRenderer(device);
    return compare(today.get(), copied.get());
  }

  SurfacePtr drawn(ov::Renderer& renderer, SDL_Renderer* device, SDL_Surface& target) {
    director()->setRenderer(&renderer);
    director()->step(0.0f);
    director()->setRenderer(nullptr);
    SDL_RenderFlush(device);
    return SurfacePtr(SDL_DuplicateSurface(&target), &SDL_FreeSurface);
  }
};

TEST_F(SoftwareCopyTest, FramesAtTheDesignSizeLookAsWhenEveryBatchWasGeometry) {
  const Difference difference = drawBothWays(1136, 640);
  EXPECT_LE(difference.share, 0.002);
  EXPECT_LE(difference.largest, 32);
}

TEST_F(SoftwareCopyTest, FramesStretchedToFullHdLookAsWhenEveryBatchWasGeometry) {
  const Difference difference = drawBothWays(1920, 1080);
  EXPECT_LE(difference.share, 0.002);
  EXPECT_LE(difference.largest, 32);
}

}  // namespace
