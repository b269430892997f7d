// On the software renderer upright pictures are copied straight, resampled once to their drawn
// size, opaque ones unblended and the clear skipped under an opaque backdrop; turned pictures
// and added light are drawn into the output by the renderer itself, and a still scene under a
// dimming layer is shown from a kept picture. The frames must look as they did when every batch
// went through SDL_RenderGeometry: the same frame is drawn both ways and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "DemoScene.h"
#include "VisualsTestSupport.h"
#include "engine/render/LayerColor.h"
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

// A texture that changes smoothly both ways (red across, green down) and fades out downwards.
// Turned pictures take the nearest texel, and SDL's triangles pick it a little differently than
// the renderer's own loop (up to two texels apart where SDL's mapping runs a little short of
// the picture's far edge): on this picture a neighbouring texel differs by a few levels only,
// while a picture turned, mirrored or tinted the wrong way still differs by far more.
ov::Texture* smoothFade(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
                     &SDL_FreeSurface);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          SDL_MapRGBA(surface->format, Uint8(x * 255 / width), Uint8(y * 255 / height), 200,
                      Uint8(255 - 255 * y / (height - 1)));
    }
  }
  return ov::Texture::createWithSurface(surface.get());
}

struct Difference {
  int largest = 0;     // the largest difference of one channel away from sharp edges
  double share = 0.0;  // the share of pixels that differ by more than a few levels
};

int channelDistance(Uint32 p, Uint32 q) {
  int worst = 0;
  for (int shift : {0, 8, 16}) {
    worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
  }
  return worst;
}

// Along the sharp edge of a turned picture (in either frame) SDL's triangles and the renderer's
// loop may cover a pixel more or less; those pixels count in the share but not in the largest
// difference.
Difference compare(const SDL_Surface* a, const SDL_Surface* b) {
  const auto at = [](const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  };
  Difference difference;
  int differing = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      const int worst = channelDistance(at(a, x, y), at(b, x, y));
      differing += worst > 8 ? 1 : 0;
      bool sharp = false;
      for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= a->w || ny >= a->h) continue;
        for (const SDL_Surface* frame : {a, b}) {
          sharp = sharp || channelDistance(at(frame, x, y), at(frame, nx, ny)) > 32;
        }
      }
      if (!sharp) difference.largest = std::max(difference.largest, worst);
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
  // cut by the screen's edge, under a dimming layer that freezes it, and over that pictures of
  // added light, upright and turned.
  void buildScene() {
    ov::Scene* scene = ovtest::buildVisualsDemoScene(nullptr);
    ov::Sprite* backdrop = ov::Sprite::create("level_map_bg.png");
    backdrop->setPosition({568, 320});
    backdrop->setScale(1136.0f / backdrop->getContentSize().width,
                       640.0f / backdrop->getContentSize().height);
    scene->addChild(backdrop, -10);
    constexpr int kUnderTheDim = 0, kDim = 1, kOverTheDim = 2;
    const struct {
      ov::Vec2 at;
      float scaleX, scaleY, rotation;
      bool flipped;
      ov::BlendMode blend;
      int layer;
    } pieces[] = {
        {{150, 150}, 1.7f, 1.3f, 0, false, ov::BlendMode::Alpha, kUnderTheDim},
        {{400, 120}, 0.6f, 0.6f, 0, false, ov::BlendMode::Alpha, kUnderTheDim},
        {{700, 140}, 1.0f, 1.0f, 25, false, ov::BlendMode::Alpha, kUnderTheDim},
        {{950, 150}, 1.4f, 1.4f, 0, true, ov::BlendMode::Alpha, kUnderTheDim},
        {{1120, 600}, 2.3f, 2.1f, 0, false, ov::BlendMode::Alpha, kUnderTheDim},
        {{20, 20}, 0.9f, 1.6f, 0, false, ov::BlendMode::Alpha, kUnderTheDim},
        {{560, 420}, 4.0f, 4.0f, 137, false, ov::BlendMode::Alpha, kOverTheDim},
        {{300, 400}, 0.3f, 0.3f, 0, false, ov::BlendMode::Additive, kOverTheDim},
        {{330, 430}, 0.4f, 0.4f, 0, false, ov::BlendMode::Additive, kOverTheDim},
        {{850, 450}, 1.5f, 1.2f, -60, true, ov::BlendMode::Additive, kOverTheDim},
        {{-10, 630}, 0.5f, 0.5f, 0, false, ov::BlendMode::Additive, kOverTheDim},
    };
    for (const auto& piece : pieces) {
      const bool upright = piece.rotation == 0 && !piece.flipped;
      ov::Sprite* sprite =
          ov::Sprite::createWithTexture(upright ? fadingStripes(90, 60) : smoothFade(90, 60));
      sprite->setPosition(piece.at);
      sprite->setScale(piece.scaleX, piece.scaleY);
      sprite->setRotation(piece.rotation);
      sprite->setFlippedX(piece.flipped);
      sprite->setColor({255, 220, 160});
      sprite->setOpacity(210);
      sprite->setBlendMode(piece.blend);
      scene->addChild(sprite, piece.layer);
    }
    ov::LayerColor* dim = ov::LayerColor::create({20, 20, 20, 80});
    dim->setFreezesWhatIsBelow(true);
    scene->addChild(dim, kDim);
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
    ov::SdlRenderer now(device, {1136, 640}, surface.get());
    // Four times: the second frame draws from the copies the first one made and watches the
    // still scene under the dim, the third keeps it, the fourth shows it from the kept picture.
    drawn(now, device, *surface);
    const int everyDrawCall = now.lastFrameStats().drawCalls;
    drawn(now, device, *surface);
    drawn(now, device, *surface);
    SDL_FillRect(surface.get(), nullptr, 0xFF123456);
    const SurfacePtr copied = drawn(now, device, *surface);
    EXPECT_GT(now.resampledCopies(), 0u);
    // The scene under the dim came as one picture.
    EXPECT_LT(now.lastFrameStats().drawCalls, everyDrawCall - 4);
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
  EXPECT_LE(difference.largest, 40);
}

TEST_F(SoftwareCopyTest, FramesStretchedToFullHdLookAsWhenEveryBatchWasGeometry) {
  const Difference difference = drawBothWays(1920, 1080);
  EXPECT_LE(difference.share, 0.002);
  EXPECT_LE(difference.largest, 40);
}

}  // namespace
