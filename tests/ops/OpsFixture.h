// A clean operations layer per test: a fresh writable folder holding its own settings store,
// English as the device language, every singleton of the layer released before and after, and
// platform hooks that record what the game asked of the platform.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "ops/WQBtnAdManager.h"
#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"
#include "ops/WQConfigPlatform.h"
#include "ops/WQConfigUtils.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "support/ScratchFolder.h"
#include "support/ServiceReset.h"

namespace opstest {

// What the game asked of the platform, one line per call ("comment:<info>", "web:<msg>|<url>|1").
struct PlatformCalls {
  std::vector<std::string> lines;
  std::string appVersion = "2.0.0";
  std::string channelId = "kestrun";
};

class OpsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    ovtest::resetServices();
    ov::FileUtils::getInstance()->setWritablePath(folder_.path());
    ov::setLanguageOverride("en");
    installRecordingPlatform();
  }

  void TearDown() override {
    ovtest::resetServices();
    WQConfigPlatform::install({});
    ov::setLanguageOverride("");
  }

  // Ends a run of the game: everything in memory is gone, the settings store is on disk.
  void restartGame() {
    releaseLayer();
    ov::SettingsStore::destroyInstance();
  }

  static void releaseLayer() {
    WQConfigManager::releaseInstance();
    WQChannelData::releaseInstance();
    WQBtnAdManager::releaseInstance();
    WQDialogAdManager::releaseInstance();
    WQInterstitialManager::releaseInstance();
  }

  void installRecordingPlatform() {
    WQConfigPlatform::Hooks hooks;
    hooks.getChannelId = [this] { return platform_.channelId; };
    hooks.getAppVersion = [this] { return platform_.appVersion; };
    hooks.showCommentDialog = [this](const std::string& info) { record("comment:" + info); };
    hooks.showShareDialog = [this](const std::string& info, const std::string& url) {
      record("share:" + info + "|" + url);
    };
    hooks.showWebDialog = [this](const std::string& message, const std::string& url, bool force) {
      record("web:" + message + "|" + url + "|" + (force ? "1" : "0"));
    };
    hooks.simpleShareGame = [this](const std::string& text) { record("simpleShare:" + text); };
    hooks.openWebUrl = [this](const std::string& url) { record("open:" + url); };
    WQConfigPlatform::install(std::move(hooks));
  }

  void record(std::string line) { platform_.lines.push_back(std::move(line)); }

  const std::string& folder() const { return folder_.path(); }
  std::string adImgFolder() const { return folder_.path() + "wq_ad_imgs/"; }
  // Where the ad folder keeps the picture of the URL.
  std::string keptPicture(const std::string& url) const {
    return adImgFolder() + WQConfigUtils::adImgName(url);
  }

  PlatformCalls platform_;

 private:
  ovtest::ScratchFolder folder_;
};

}  // namespace opstest
