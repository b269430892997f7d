// The interstitials: a full-screen picture over the running scene with a close mark. The ad to
// show next is the first ready one from the stored index on, and the index moves past it after
// each showing, across runs.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lib/ad/WQInterstitialData.h"

// Settings-store key of the next interstitial's index.
inline constexpr const char* data_intes_ad_index = "wqins4tsiti_uuddex934";

class WQInterstitialManager {
 public:
  // The process-wide manager; creating it reads the stored index.
  static WQInterstitialManager* getInstance();
  static void releaseInstance();

  WQInterstitialManager();

  // Reads the "wq_insterstitial_ad" section of the document root.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true no interstitial is shown any more; false changes nothing.
  void setWQIsEnable(bool off);

  // Every non-empty picture URL, in list order; none while the ads are off.
  std::vector<std::string> getAllAdImgUrl() const;

  void setIsOnlyShowOneTime(bool onlyOnce) { isOnlyShowOneTime_ = onlyOnce; }
  bool getIsOnlyShowOneTime() const { return isOnlyShowOneTime_; }
  bool getIsAdEnable() const { return isAdEnable_; }
  std::int32_t getAdIndex() const { return adIndex_; }

  // Re-reads the index from the settings store.
  void readData();
  // Writes the index to the settings store and flushes it.
  void saveData();
  // Switches the ads off and forgets the list.
  void cleanUp();

 private:
  bool isAdEnable_ = false;
  std::vector<WQInterstitialData> adList_;
  std::int32_t adIndex_ = 0;
  bool isOnlyShowOneTime_ = false;
  std::uint32_t shownCount_ = 0;
};
