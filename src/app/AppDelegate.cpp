// The view itself is the desktop program's window, which exists before the launch is called.
#include "app/AppDelegate.h"

#include <utility>

#include "app/AppServices.h"
#include "app/LevelPanelHooks.h"
#include "app/SceneRoutes.h"
#include "app/SplashScene.h"
#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "ops/WQConfigManager.h"
#include "platform/PlatformConfigHooks.h"
#include "platform/WQGameUtils.h"

// Turns the application's lifecycle calls into calls on the shared services. Launching makes those
// services, sets up the director, installs the hooks and routes, and then runs the first scene;
// going to the background and coming back pause and resume the director and the audio. Game data
// is saved both on going to the background and on termination.
AppDelegate::AppDelegate(std::string configServer) : configServer_(std::move(configServer)) {}

ov::ContextAttributes AppDelegate::contextAttributes() const {
  return {.redBits = 8,
          .greenBits = 8,
          .blueBits = 8,
          .alphaBits = 8,
          .depthBits = 24,
          .stencilBits = 8,
          .multisampleSamples = 0};
}

bool AppDelegate::applicationDidFinishLaunching() {
  // Has to come first: the steps below use the director and the configuration manager made here.
  AppServices::start();
  ov::Director* director = ov::Director::getInstance();
  director->setDisplayStats(false);
  director->setAnimationInterval(kFrameInterval);
  director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
  PlatformConfigHooks::install();
  SceneRoutes::install();
  LevelPanelHooks::install();
  WQConfigManager* config = WQConfigManager::getInstance();
  config->initWithConfigUrl(WQConfigManager::makeConfigUrl(configServer_));
  config->setExtraRewardCallback(&WQGameUtils::receiveExtraReward);
  director->runWithScene(SplashScene::create());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  ov::Director::getInstance()->pause();
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
  // The player may never come back: whatever was won so far must be on disk now.
  GameData::getInstance()->saveData();
}

void AppDelegate::applicationWillEnterForeground() {
  ov::Director::getInstance()->resume();
  // With the sound off the director still runs again, but the music and effects paused in the
  // background stay paused.
  if (!GameData::getInstance()->soundOn) return;
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  audio->resumeBackgroundMusic();
  audio->resumeAllEffects();
}

void AppDelegate::applicationWillTerminate() {
  // Saving comes before the stop, which releases GameData along with the other services.
  GameData::getInstance()->saveData();
  AppServices::stop();
}
