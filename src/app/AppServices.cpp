// The table of services in the order they are made.
#include "app/AppServices.h"

#include <iterator>

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/net/HttpClient.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/SystemFontCache.h"
#include "game/GameScene.h"
#include "game/field/GameSceneSheets.h"
#include "game/workshop/LevelInPlay.h"
#include "lib/hint/Hint.h"
#include "lib/options/CurrentOptions.h"
#include "lib/text/WQTextManager.h"
#include "lib/tools/WQAnimationManager.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "ui/store/ItemInfoPanel.h"
#include "ui/workshop/WorkshopDesk.h"

namespace {

struct Service {
  void (*make)();  // null for a service made on first use only
  void (*destroy)();
};

// The scenes on stage use everything below the director, so it comes after all of that. The
// HTTP client answers on the director's queue, and the configuration manager asks the client.
// The hint bubble joins whichever scene runs when it is first asked for.
constexpr Service kServices[] = {
    // The player's options are installed by the program before anything else is made.
    {nullptr, &CurrentOptions::reset},
    {[] { ov::FileUtils::getInstance(); }, &ov::FileUtils::destroyInstance},
    {[] { ov::SettingsStore::getInstance(); }, &ov::SettingsStore::destroyInstance},
    {[] { ov::AudioEngine::getInstance(); }, &ov::AudioEngine::destroyInstance},
    {[] { ov::TextureCache::getInstance(); }, &ov::TextureCache::destroyInstance},
    {[] { ov::SpriteFrameCache::getInstance(); }, &ov::SpriteFrameCache::destroyInstance},
    {[] { ov::AnimationCache::getInstance(); }, &ov::AnimationCache::destroyInstance},
    {[] { ov::BitmapFontCache::getInstance(); }, &ov::BitmapFontCache::destroyInstance},
    {[] { ov::SystemFontCache::getInstance(); }, &ov::SystemFontCache::destroyInstance},
    {[] { WQTextManager::getInstance(); }, &WQTextManager::releaseInstance},
    {[] { WQAnimationManager::getInstance(); }, &WQAnimationManager::releaseInstance},
    {[] { GameData::getInstance(); }, &GameData::releaseInstance},
    {[] { WQChannelData::getInstance(); }, &WQChannelData::releaseInstance},
    {[] { WQBtnAdManager::getInstance(); }, &WQBtnAdManager::releaseInstance},
    {[] { WQDialogAdManager::getInstance(); }, &WQDialogAdManager::releaseInstance},
    {[] { WQInterstitialManager::getInstance(); }, &WQInterstitialManager::releaseInstance},
    // What the scenes autorelease while they leave goes with them.
    {[] { ov::Director::getInstance(); },
     [] {
       ov::Director::destroyInstance();
       ov::AutoreleasePool::getInstance()->clear();
     }},
    // The game scene and the store's item panel live from their first use until the screen that
    // used them leaves; they go before the director that may still show them.
    {nullptr, &GameScene::releaseInstance},
    {nullptr, &ItemInfoPanel::releaseInstance},
    // The workshop's open level and the level of the player's own in play.
    {nullptr, &WorkshopDesk::releaseInstance},
    {nullptr, &LevelInPlay::forget},
    {nullptr, &GameSceneSheets::forgetLoans},
    // Downloads finish on the main thread, between two frames.
    {[] {
       ov::HttpClient::setMainThreadQueue(&ov::Director::getInstance()->getTaskQueue());
       ov::HttpClient::getInstance();
     },
     [] {
       ov::HttpClient::destroyInstance();
       ov::HttpClient::setMainThreadQueue(nullptr);
     }},
    {[] { WQConfigManager::getInstance(); }, &WQConfigManager::releaseInstance},
    {nullptr, &Hint::releaseInstance},
};

}  // namespace

void AppServices::start() {
  for (const Service& service : kServices) {
    if (service.make) service.make();
  }
}

void AppServices::stop() {
  for (auto service = std::rbegin(kServices); service != std::rend(kServices); ++service) {
    service->destroy();
  }
}
