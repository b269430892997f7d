// The dialog ads: a message with a link shown through the platform's web dialog, one ad per
// showing, in turn across runs (the index to show next is kept in the settings store).
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

#include "lib/ad/WQDialogAdData.h"

// Settings-store key of the next dialog ad's index.
inline constexpr const char* data_dialog_ad_index = "wq7ad8iudig_wieninxed";

class WQDialogAdManager {
 public:
  // The process-wide manager; creating it reads the stored index.
  static WQDialogAdManager* getInstance();
  static void releaseInstance();

  WQDialogAdManager();

  // Reads the "wq_dialog_ad" section of the document root.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true no dialog ad is shown any more; false changes nothing.
  void setWQIsEnable(bool off);

  // Shows the next dialog ad; false when the ads are off, there are none, or the one showing
  // allowed in this run has happened.
  bool showWQDialogAd();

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
  std::vector<WQDialogAdData> adList_;
  std::int32_t adIndex_ = 0;
  bool isOnlyShowOneTime_ = false;
  std::uint32_t shownCount_ = 0;
};
