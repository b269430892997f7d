// The interstitial manager.
#include "ops/WQInterstitialManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ops/WQConfigUtils.h"
#include "ops/WQInterstitialNode.h"

namespace {

// Picks the first interstitial whose picture is ready, searching once round the list from the
// stored index, and puts a node for it over the running scene. Readiness is refreshed during the
// search, so a picture that arrived since the last call counts.
constexpr int kInterstitialZOrder = 99;

}  // namespace

WQInterstitialManager::WQInterstitialManager()
    : WQShownAdList("wq_insterstitial_ad", data_intes_ad_index) {}

bool WQInterstitialManager::showWQInterstitial() {
  if (!isAdEnable_ || adList_.empty() || !mayShowAgain()) return false;
  const std::size_t count = adList_.size();
  // count is not a valid index, so it stands for "none found" and keeps the loop going until a
  // ready ad replaces it.
  std::size_t chosen = count;
  for (std::size_t i = 0; i < count && chosen == count; ++i) {
    // With three ads and index 2 the sums are 2, 3 and 4, which foldIndex brings back into the
    // list.
    const std::size_t candidate = foldIndex(static_cast<std::int64_t>(adIndex_) + i, count);
    // checkReadyStatus() only reports a change; an ad that was ready before counts as well.
    adList_[candidate].checkReadyStatus();
    if (adList_[candidate].getIsAdReady()) chosen = candidate;
  }
  if (chosen == count) return false;

  const WQInterstitialData& ad = adList_[chosen];
  WQInterstitialNode* node = WQInterstitialNode::createWithArguments(
      WQConfigUtils::getAdImgPath(ad.getAdImgUrl()), ad.getClickUrl());
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  const bool shown = node != nullptr && scene != nullptr;
  if (shown) scene->addChild(node, kInterstitialZOrder);
  // Recorded even when no node was added, so the next search starts after a picture that failed to
  // load.
  recordShowing(chosen);
  return shown;
}

std::vector<std::string> WQInterstitialManager::getAllAdImgUrl() const {
  std::vector<std::string> urls;
  if (!isAdEnable_) return urls;
  for (const WQInterstitialData& ad : adList_) {
    // An address used by two ads is listed twice.
    if (!ad.getAdImgUrl().empty()) urls.push_back(ad.getAdImgUrl());
  }
  return urls;
}
