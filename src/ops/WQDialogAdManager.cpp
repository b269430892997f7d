// The dialog ad manager.
#include "ops/WQDialogAdManager.h"

#include "ops/WQConfigPlatform.h"

// Hands the ad at the stored index to the web dialog, then records the showing so the next call
// moves on.
WQDialogAdManager::WQDialogAdManager() : WQShownAdList("wq_dialog_ad", data_dialog_ad_index) {}

bool WQDialogAdManager::showWQDialogAd() {
  if (!isAdEnable_ || adList_.empty() || !mayShowAgain()) return false;
  const std::size_t shown = foldIndex(adIndex_, adList_.size());
  const WQDialogAdData& ad = adList_[shown];
  WQConfigPlatform::showWebDialog(ad.getAdMsg(), ad.getAdUrl(), false);
  // Showing the last of three ads (shown is 2) stores 0, so the turn starts over.
  recordShowing(shown);
  return true;
}
