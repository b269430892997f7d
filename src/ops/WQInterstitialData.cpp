// The interstitial record.
#include "ops/WQInterstitialData.h"

#include "ops/WQConfigUtils.h"
#include "ops/WQJsonFields.h"

// Reads the picture address and the link, and latches readiness once the picture is found.
void WQInterstitialData::setDataByJsonValue(const rapidjson::Value& adObject) {
  WQJsonFields::readText(adObject, "ad_img_url", adImgUrl_);
  WQJsonFields::readText(adObject, "click_url", clickUrl_);
}

bool WQInterstitialData::checkReadyStatus() {
  // A record that is already ready returns false here without looking at the folder again.
  if (isAdReady_) return false;
  if (!WQConfigUtils::isImgDownloaded(adImgUrl_)) return false;
  isAdReady_ = true;
  return true;
}
