// The cost of the draw path without a device: sprites turned into quads and batched, and a
// large frames file read. A level draws a few hundred sprites; the menus' sheets hold up to
// fifty frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/FramesFile.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"

namespace {

// Times three pieces of work apart from one another: queueing one sprite many times into a
// renderer, drawing a picture through SDL's software renderer, and parsing frames XML held in
// memory. Each benchmark builds its input before the timed loop, so that only the drawing or
// parsing counts. The first and the last report items, sprites or frames, so that runs with
// different arguments can be compared per item.
void BM_DrawSpritesOfOneSheet(benchmark::State& state) {
  ov::RefPtr<ov::Texture> texture = ov::Texture::createEmpty(512, 512);
  ov::RefPtr<ov::Sprite> sprite = ov::Sprite::createWithSpriteFrame(ov::SpriteFrame::create(
      texture.get(), ov::Rect(2, 2, 60, 40), false, ov::Vec2(1, 1), ov::Size(64, 44)));
  // Drops what the pool still holds; the RefPtrs keep the texture and the sprite alive through the
  // loop.
  ov::AutoreleasePool::getInstance()->clear();
  ov::NullRenderer renderer;
  const auto transform =
      ov::AffineTransform::rotationClockwise(30).concat(ov::AffineTransform::translation(300, 200));
  for (auto _ : state) {
    renderer.beginFrame({});
    for (int i = 0; i < state.range(0); ++i) sprite->draw(renderer, transform);
    renderer.endFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DrawSpritesOfOneSheet)->Arg(100)->Arg(1000)->Arg(10000);

// A full-window translucent picture on the software renderer of headless runs, uploaded from
// the byte order pictures are loaded in.
void BM_SoftwareFullWindowPicture(benchmark::State& state) {
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* device = SDL_CreateSoftwareRenderer(window);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 1136, 640, 32, SDL_PIXELFORMAT_RGBA32);
  // An alpha of 230 out of 255, about 90 percent, keeps the picture translucent, so the pixels
  // below it still matter.
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 60, 230));
  ov::Texture::setDevice(device);
  {
    // The texture, the sprite and the renderer live in this inner scope so that they are gone
    // before the device they use is destroyed.
    ov::RefPtr<ov::Texture> texture = ov::Texture::createWithSurface(picture);
    ov::RefPtr<ov::Sprite> sprite = ov::Sprite::createWithTexture(texture.get());
    ov::AutoreleasePool::getInstance()->clear();
    ov::SdlRenderer renderer(device, ov::Size(1136, 640));
    const auto centre = ov::AffineTransform::translation(0, 0);
    for (auto _ : state) {
      renderer.beginFrame({0, 0, 0, 255});
      sprite->draw(renderer, centre);
      renderer.endFrame();
    }
  }
  ov::Texture::setDevice(nullptr);
  SDL_FreeSurface(picture);
  // The device draws into the window surface, so it has to go before that surface is freed.
  SDL_DestroyRenderer(device);
  SDL_FreeSurface(window);
}
BENCHMARK(BM_SoftwareFullWindowPicture)->Unit(benchmark::kMillisecond);

// Every entry has the same rectangle and differs only in its key, goods_0, goods_1 and so on, so
// the text grows evenly with the number of frames.
std::string bigFramesFile(int frames) {
  std::string xml = "<plist version=\"1.0\"><dict><key>frames</key><dict>";
  for (int i = 0; i < frames; ++i) {
    xml += "<key>goods_" + std::to_string(i) +
           ".png</key><dict><key>frame</key><string>{{2,2},{120,60}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceColorRect</key><string>{{0,0},{120,60}}</string>"
           "<key>sourceSize</key><string>{120,60}</string></dict>";
  }
  return xml +
         "</dict><key>metadata</key><dict><key>textureFileName</key><string>big.png</string>"
         "</dict></dict></plist>";
}

void BM_ParseFramesFile(benchmark::State& state) {
  const std::string xml = bigFramesFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // A fresh sheet for each pass keeps one parse from adding to the results of the last.
    ov::FramesFile sheet;
    benchmark::DoNotOptimize(ov::parseFramesFile(xml, sheet));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseFramesFile)->Arg(50)->Arg(500);

}  // namespace
