// The distribution channel's settings from the "channel_setting" section: which menu buttons
// show, where the more-games button leads, the platform's ad presentation and the app version
// for which every promotion is switched off.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

#include "engine/base/InstanceSlot.h"

class WQChannelData {
 public:
  // The maker's page, opened by the more-games button until a document names another.
  static constexpr const char* kDefaultMoreGameUrl = "https://www.kestrun.com/";

  // The process-wide record, created with the defaults on first use.
  static WQChannelData* getInstance() {
    return ov::InstanceSlot<WQChannelData>::get([] { return new WQChannelData(); });
  }
  static void releaseInstance() { ov::InstanceSlot<WQChannelData>::reset(); }

  // Reads the "channel_setting" section of the document root; members it lacks keep their value.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true hides the share and more-games buttons; false changes nothing.
  void setWQIsEnable(bool off);

  std::string getDisableVersion() const { return disableVersion_; }
  std::int32_t getAdShowType() const { return adShowType_; }
  bool getIsShowLeaderboardBtn() const { return showLeaderboardBtn_; }
  bool getIsShowMoreGameBtn() const { return showMoreGameBtn_; }
  std::string getMoreGameUrl() const { return moreGameUrl_; }
  bool getIsShowCommentBtn() const { return showCommentBtn_; }
  bool getIsShowShareBtn() const { return showShareBtn_; }
  bool getIsShowStoreBtn() const { return showStoreBtn_; }
  bool getIsShowFreeGoldBtn() const { return showFreeGoldBtn_; }

 private:
  std::string disableVersion_ = "1.0.0";
  std::int32_t adShowType_ = 0;
  bool showLeaderboardBtn_ = true;
  bool showMoreGameBtn_ = false;
  std::string moreGameUrl_ = kDefaultMoreGameUrl;
  bool showCommentBtn_ = false;
  bool showShareBtn_ = false;
  bool showStoreBtn_ = true;
  bool showFreeGoldBtn_ = false;
};
