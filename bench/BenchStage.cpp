// The stage removes its scratch folder with everything the game saved into it.
#include "BenchStage.h"

#include <SDL.h>
#include <stdlib.h>

#include <filesystem>

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/Window.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/SystemFontCache.h"
#include "game/GameScene.h"
#include "lib/hint/Hint.h"
#include "ops/WQConfigManager.h"

namespace bench {

// Gives a benchmark an empty game and engine and leaves them empty afterwards. GameStage makes a
// temporary folder, points the file layer at it and drops the singletons; DrawingStage adds video,
// a window and a renderer on top. Derived destructors run first, so a drawing stage empties the
// game while its window still stands, and the base destructor then calls releaseGame() again. The
// singletons are shared by the process, so two stages must not overlap.
GameStage::GameStage() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orevault-bench-XXXXXX").string();
  if (mkdtemp(pattern.data())) folder_ = pattern + "/";
  ov::FileUtils* files = ov::FileUtils::getInstance();
  files->setSearchPaths({OREVAULT_BENCH_RES_DIR});
  files->setWritablePath(folder_);
  ov::AudioEngine::useNullDevice(true);
  releaseGame();
}

GameStage::~GameStage() {
  releaseGame();
  // The name is empty when mkdtemp failed, and then there is no folder to delete.
  if (!folder_.empty()) std::filesystem::remove_all(folder_);
}

void GameStage::steps(int count) {
  for (int i = 0; i < count; ++i) ov::Director::getInstance()->step(kFrame);
}

void GameStage::releaseGame() {
  GameScene::releaseInstance();
  Hint::releaseInstance();
  WQConfigManager::releaseInstance();
  ov::Director::destroyInstance();
  ov::AutoreleasePool::getInstance()->clear();
  ov::BitmapFontCache::destroyInstance();
  ov::SystemFontCache::destroyInstance();
  ov::SpriteFrameCache::destroyInstance();
  ov::AnimationCache::destroyInstance();
  ov::TextureCache::destroyInstance();
  GameData::releaseInstance();
  ov::SettingsStore::destroyInstance();
  ov::AudioEngine::destroyInstance();
}

DrawingStage::DrawingStage() : window_(std::make_unique<ov::Window>()) {
  // Comes before the video start, because SDL chooses its video driver there.
  ov::Window::prepareHeadlessEnvironment();
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  ov::Window::Settings settings;
  settings.headless = true;
  ready_ = window_->open(settings);
  ov::Texture::setDevice(window_->sdlRenderer());
  renderer_ = std::make_unique<ov::SdlRenderer>(window_->sdlRenderer(), ov::Size(1136, 640));
}

DrawingStage::~DrawingStage() {
  ov::Director::getInstance()->setRenderer(nullptr);
  releaseGame();
  ov::Texture::setDevice(nullptr);
  // Reset by hand, since the members would otherwise outlive this body and be destroyed after
  // SDL's video has quit. The renderer draws through the window's SDL_Renderer, so it goes first.
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Renderer* DrawingStage::device() const {
  return window_->sdlRenderer();
}

void DrawingStage::frame() {
  ov::Director* director = ov::Director::getInstance();
  director->setRenderer(renderer_.get());
  director->step(0.0f);
  // Detached again, so that steps() between frames does not draw through it.
  director->setRenderer(nullptr);
}

}  // namespace bench
