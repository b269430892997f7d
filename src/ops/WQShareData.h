// The share prompt's settings from the "share_setting" section.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

class WQShareData {
 public:
  // Reads the "share_setting" section of the document root; members it lacks keep their value.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true switches the prompt off; false changes nothing.
  void setWQIsEnable(bool off);

  bool getIsShareEnable() const { return isShareEnable_; }
  std::uint32_t getShareRewardCount() const { return shareRewardCount_; }
  std::uint32_t getShareBaseGameCount() const { return shareBaseGameCount_; }
  std::uint32_t getShareIntervalCount() const { return shareIntervalCount_; }
  std::string getShareKey() const { return shareKey_; }
  std::string getShareInfo() const { return shareInfo_; }
  std::string getShareUrl() const { return shareUrl_; }

 private:
  bool isShareEnable_ = false;
  std::uint32_t shareRewardCount_ = 0;
  std::uint32_t shareBaseGameCount_ = 100;
  std::uint32_t shareIntervalCount_ = 100;
  std::string shareKey_ = "1000";
  std::string shareInfo_ = "nil";
  std::string shareUrl_;
};
