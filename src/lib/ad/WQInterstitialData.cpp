// The interstitial record.
#include "lib/ad/WQInterstitialData.h"

#include "lib/config/WQConfigUtils.h"
#include "lib/config/WQJsonFields.h"

void WQInterstitialData::setDataByJsonValue(const rapidjson::Value& adObject) {
  WQJsonFields::readText(adObject, "ad_img_url", adImgUrl_);
  WQJsonFields::readText(adObject, "click_url", clickUrl_);
}

// True only on the call that first finds the picture downloaded. Later calls return false although
// the ad is ready, so false alone does not mean a missing picture.
bool WQInterstitialData::checkReadyStatus() {
  if (isAdReady_) return false;
  if (!WQConfigUtils::isImgDownloaded(adImgUrl_)) return false;
  isAdReady_ = true;
  return true;
}
