// The dialog ad manager.
#include "lib/ad/WQDialogAdManager.h"

#include <memory>

#include "engine/storage/SettingsStore.h"
#include "lib/ad/WQAdSection.h"
#include "lib/config/WQConfigPlatform.h"

namespace {

std::unique_ptr<WQDialogAdManager>& instanceSlot() {
  static std::unique_ptr<WQDialogAdManager> instance;
  return instance;
}

}  // namespace

WQDialogAdManager* WQDialogAdManager::getInstance() {
  auto& instance = instanceSlot();
  if (!instance) instance = std::make_unique<WQDialogAdManager>();
  return instance.get();
}

void WQDialogAdManager::releaseInstance() {
  instanceSlot().reset();
}

WQDialogAdManager::WQDialogAdManager() {
  readData();
}

void WQDialogAdManager::setDataByJsonValue(const rapidjson::Value& root) {
  WQAdSection::read(root, "wq_dialog_ad", isAdEnable_, adList_);
}

void WQDialogAdManager::setWQIsEnable(bool off) {
  if (off) isAdEnable_ = false;
}

bool WQDialogAdManager::showWQDialogAd() {
  if (!isAdEnable_) return false;
  if (adList_.empty() || (isOnlyShowOneTime_ && shownCount_ >= 1)) return false;
  const std::size_t shown = WQAdSection::foldIndex(adIndex_, adList_.size());
  const WQDialogAdData& ad = adList_[shown];
  WQConfigPlatform::showWebDialog(ad.getAdMsg(), ad.getAdUrl(), false);
  ++shownCount_;
  const auto next = static_cast<std::int32_t>((shown + 1) % adList_.size());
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

void WQDialogAdManager::cleanUp() {
  isAdEnable_ = false;
  adList_.clear();
}
