// One interstitial: the full-screen picture and the link a tap on it opens.
#pragma once

#include <rapidjson/document.h>

#include <string>

class WQInterstitialData {
 public:
  // Reads "ad_img_url" and "click_url" from one element of the ad list.
  void setDataByJsonValue(const rapidjson::Value& adObject);
  // True when the record has just become ready: its picture is in the ad picture folder.
  bool checkReadyStatus();

  bool getIsAdReady() const { return isAdReady_; }
  std::string getAdImgUrl() const { return adImgUrl_; }
  std::string getClickUrl() const { return clickUrl_; }

 private:
  bool isAdReady_ = false;
  std::string adImgUrl_;
  std::string clickUrl_;
};
