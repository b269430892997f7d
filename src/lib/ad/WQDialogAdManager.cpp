// The dialog ad manager.
#include "lib/ad/WQDialogAdManager.h"

#include "engine/storage/SettingsStore.h"
#include "lib/config/WQConfigPlatform.h"

WQDialogAdManager::WQDialogAdManager() : WQAdList("wq_dialog_ad") {
  readData();
}

bool WQDialogAdManager::showWQDialogAd() {
  if (!isAdEnable_) return false;
  // The empty list must be ruled out here, since foldIndex() cannot take a count of 0.
  if (adList_.empty() || (isOnlyShowOneTime_ && shownCount_ >= 1)) return false;
  // The stored index may exceed the present list: with 3 ads, 7 folds to 1 and the next index is
  // 2.
  const std::size_t shown = foldIndex(adIndex_, adList_.size());
  const WQDialogAdData& ad = adList_[shown];
  WQConfigPlatform::showWebDialog(ad.getAdMsg(), ad.getAdUrl(), false);
  ++shownCount_;
  const auto next = static_cast<std::int32_t>((shown + 1) % adList_.size());
  // With a single ad the index stays 0, so nothing is written.
  if (next != adIndex_) {
    adIndex_ = next;
    saveData();
  }
  return true;
}

void WQDialogAdManager::readData() {
  adIndex_ = ov::SettingsStore::getInstance()->getInt(data_dialog_ad_index, 0);
}

void WQDialogAdManager::saveData() {
  ov::SettingsStore* store = ov::SettingsStore::getInstance();
  store->setInt(data_dialog_ad_index, adIndex_);
  store->flush();
}
