// The button ad manager.
#include "ops/WQBtnAdManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/base/Log.h"
#include "engine/net/UrlText.h"

WQBtnAdManager::WQBtnAdManager() : WQAdList("wq_btn_ad") {}

WQBtnAdManager::~WQBtnAdManager() = default;

std::vector<std::string> WQBtnAdManager::getAllAdImgUrl() const {
  std::vector<std::string> urls;
  if (!isAdEnable_) return urls;
  for (const WQBtnAdData& ad : adList_) {
    if (!ad.getNorImgUrl().empty()) urls.push_back(ad.getNorImgUrl());
    if (!ad.getDowImgUrl().empty()) urls.push_back(ad.getDowImgUrl());
  }
  return urls;
}

void WQBtnAdManager::checkAdReadyStatus() {
  if (adList_.empty()) return;
  if (adIndex_ < 0 || static_cast<std::size_t>(adIndex_) >= adList_.size()) adIndex_ = 0;
  if (adList_[adIndex_].getIsAdReady()) return;
  for (std::size_t i = 0; i < adList_.size(); ++i) {
    // checkReadyStatus() only reports a change; an ad that was ready before counts as well.
    adList_[i].checkReadyStatus();
    if (adList_[i].getIsAdReady()) {
      if (ov::isLogVerbose()) {
        ov::logInfo("ad", "button ad " + std::to_string(i) +
                              " ready: " + ov::urlWithoutSecrets(adList_[i].getNorImgUrl()));
      }
      adIndex_ = static_cast<std::int32_t>(i);
      updateBtnAdNodes();
      return;
    }
  }
}

WQBtnAdData* WQBtnAdManager::getBtnAdDataByIndex(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= adList_.size()) return nullptr;
  return &adList_[index];
}

void WQBtnAdManager::btnAdClicked() {
  if (adList_.empty()) return;
  const std::size_t next = foldIndex(static_cast<std::int64_t>(adIndex_) + 1, adList_.size());
  if (static_cast<std::int32_t>(next) == adIndex_) return;
  // The readiness check stops at the shown ad, so the next one may not have been looked at since
  // its pictures arrived: look now.
  adList_[next].checkReadyStatus();
  if (!adList_[next].getIsAdReady()) return;
  adIndex_ = static_cast<std::int32_t>(next);
  updateBtnAdNodes();
}

void WQBtnAdManager::addBtnAdNode(WQBtnAdButton* node) {
  if (node == nullptr) return;
  if (std::find(btnAdNodes_.begin(), btnAdNodes_.end(), node) != btnAdNodes_.end()) return;
  btnAdNodes_.emplace_back(node);
}

void WQBtnAdManager::removeBtnAdNode(WQBtnAdButton* node) {
  const auto found = std::find(btnAdNodes_.begin(), btnAdNodes_.end(), node);
  if (found != btnAdNodes_.end()) btnAdNodes_.erase(found);
}

void WQBtnAdManager::updateBtnAdNodes() {
  // A node may leave the stage while it rebuilds; walk a copy that keeps each one alive.
  const std::vector<ov::RefPtr<WQBtnAdButton>> nodes = btnAdNodes_;
  for (const ov::RefPtr<WQBtnAdButton>& node : nodes) node->updateBtnNode();
}
