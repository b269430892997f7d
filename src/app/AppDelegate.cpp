// Launch with a small stand-in scene (background, the common backdrop when the resources hold
// it, a gliding block) so the window shows the engine at work.
#include "app/AppDelegate.h"

#include <SDL.h>

#include <memory>

#include "engine/action/Actions.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr float kDesignWidth = 1136.0f;
constexpr float kDesignHeight = 640.0f;
constexpr int kBlockPixels = 96;

// A gold block with a dark rim, drawn in memory so the stand-in needs no file.
ov::Texture* makeBlockTexture() {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, kBlockPixels, kBlockPixels, 32, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 120, 80, 10, 255));
  const SDL_Rect inner{8, 8, kBlockPixels - 16, kBlockPixels - 16};
  SDL_FillRect(surface.get(), &inner, SDL_MapRGBA(surface->format, 250, 200, 40, 255));
  return ov::Texture::createWithSurface(surface.get());
}

ov::Scene* makeStandInScene() {
  ov::Scene* scene = ov::Scene::create();
  scene->addChild(ov::LayerColor::create(ov::Color4B{40, 28, 20, 255}));
  if (!ov::FileUtils::getInstance()->fullPathForFilename("comm_bg.png").empty()) {
    ov::Sprite* backdrop = ov::Sprite::create("comm_bg.png");
    backdrop->setPosition(kDesignWidth / 2, kDesignHeight / 2);
    scene->addChild(backdrop);
  }
  scene->addChild(ov::LayerColor::create(ov::Color4B{90, 60, 30, 255}, kDesignWidth, 120.0f));
  ov::Sprite* block = ov::Sprite::createWithTexture(makeBlockTexture());
  block->setPosition(200.0f, kDesignHeight / 2);
  block->setRotation(15.0f);
  block->runAction(ov::RepeatForever::create(
      ov::Sequence::create(ov::MoveBy::create(2.0f, ov::Vec2(736.0f, 0.0f)),
                           ov::MoveBy::create(2.0f, ov::Vec2(-736.0f, 0.0f)))));
  scene->addChild(block);
  return scene;
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
  ov::Director* director = ov::Director::getInstance();
  director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
  director->setAnimationInterval(1.0 / 60.0);
  director->runWithScene(makeStandInScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  ov::Director::getInstance()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
  ov::Director::getInstance()->resume();
}
