// The button ad record.
#include "ops/WQBtnAdData.h"

#include "ops/WQConfigUtils.h"
#include "ops/WQJsonFields.h"

void WQBtnAdData::setDataByJsonValue(const rapidjson::Value& adObject) {
  WQJsonFields::readText(adObject, "nor_ad_url", norImgUrl_);
  WQJsonFields::readText(adObject, "dow_ad_url", dowImgUrl_);
  WQJsonFields::readText(adObject, "click_url", clickUrl_);
}

bool WQBtnAdData::checkReadyStatus() {
  // Readiness is reported once; afterwards the folder is not asked again.
  if (isAdReady_) return false;
  if (!WQConfigUtils::isImgDownloaded(norImgUrl_)) return false;
  // With only one picture present the record stays unready, and a later call checks both again.
  if (!WQConfigUtils::isImgDownloaded(dowImgUrl_)) return false;
  isAdReady_ = true;
  return true;
}
