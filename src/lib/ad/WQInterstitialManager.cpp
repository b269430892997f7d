// The interstitial manager.
#include "lib/ad/WQInterstitialManager.h"

#include "engine/storage/SettingsStore.h"

WQInterstitialManager::WQInterstitialManager() : WQAdList("wq_insterstitial_ad") {
  readData();
}

std::vector<std::string> WQInterstitialManager::getAllAdImgUrl() const {
  std::vector<std::string> urls;
  if (!isAdEnable_) return urls;
  for (const WQInterstitialData& ad : adList_) {
    // Ads sharing a picture each add its URL, so the result may hold duplicates.
    if (!ad.getAdImgUrl().empty()) urls.push_back(ad.getAdImgUrl());
  }
  return urls;
}

// The index is taken as stored, without fitting it to the list; it is 0 when none is stored.
void WQInterstitialManager::readData() {
  adIndex_ = ov::SettingsStore::getInstance()->getInt(data_intes_ad_index, 0);
}

void WQInterstitialManager::saveData() {
  ov::SettingsStore* store = ov::SettingsStore::getInstance();
  store->setInt(data_intes_ad_index, adIndex_);
  store->flush();
}
