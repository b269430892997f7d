// One button ad: its normal and pressed pictures and the link a tap opens.
#pragma once

#include <rapidjson/document.h>

#include <string>

class WQBtnAdData {
 public:
  // Reads "nor_ad_url", "dow_ad_url" and "click_url" from one element of the ad list.
  void setDataByJsonValue(const rapidjson::Value& adObject);
  // True when the record has just become ready: both pictures are in the ad picture folder.
  bool checkReadyStatus();

  bool getIsAdReady() const { return isAdReady_; }
  std::string getNorImgUrl() const { return norImgUrl_; }
  std::string getDowImgUrl() const { return dowImgUrl_; }
  std::string getClickUrl() const { return clickUrl_; }

 private:
  bool isAdReady_ = false;
  std::string norImgUrl_;
  std::string dowImgUrl_;
  std::string clickUrl_;
};
