// The interstitial manager.
#include "lib/ad/WQInterstitialManager.h"

#include <memory>

#include "engine/storage/SettingsStore.h"
#include "lib/ad/WQAdSection.h"

namespace {

std::unique_ptr<WQInterstitialManager>& instanceSlot() {
  static std::unique_ptr<WQInterstitialManager> instance;
  return instance;
}

}  // namespace

WQInterstitialManager* WQInterstitialManager::getInstance() {
  auto& instance = instanceSlot();
  if (!instance) instance = std::make_unique<WQInterstitialManager>();
  return instance.get();
}

void WQInterstitialManager::releaseInstance() {
  instanceSlot().reset();
}

WQInterstitialManager::WQInterstitialManager() {
  readData();
}

void WQInterstitialManager::setDataByJsonValue(const rapidjson::Value& root) {
  WQAdSection::read(root, "wq_insterstitial_ad", isAdEnable_, adList_);
}

void WQInterstitialManager::setWQIsEnable(bool off) {
  if (off) isAdEnable_ = false;
}

std::vector<std::string> WQInterstitialManager::getAllAdImgUrl() const {
  std::vector<std::string> urls;
  if (!isAdEnable_) return urls;
  for (const WQInterstitialData& ad : adList_) {
    if (!ad.getAdImgUrl().empty()) urls.push_back(ad.getAdImgUrl());
  }
  return urls;
}

void WQInterstitialManager::readData() {
  adIndex_ = ov::SettingsStore::getInstance()->getInt(data_intes_ad_index, 0);
}

void WQInterstitialManager::saveData() {
  ov::SettingsStore* store = ov::SettingsStore::getInstance();
  store->setInt(data_intes_ad_index, adIndex_);
  store->flush();
}

void WQInterstitialManager::cleanUp() {
  isAdEnable_ = false;
  adList_.clear();
}
