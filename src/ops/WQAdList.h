// What the three ad managers share: the switch and the list read from their section of the
// configuration document ("is_ad_enable" and "ad_list"), and the index of the ad to show next.
// A list takes at most kMaxAds entries: a document listing thousands would otherwise start
// thousands of picture downloads.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "ops/WQJsonFields.h"

template <typename Record>
class WQAdList {
 public:
  static constexpr std::size_t kMaxAds = 64;

  explicit WQAdList(const char* sectionName) : sectionName_(sectionName) {}

  // Reads the manager's section of the document root. Without the section nothing changes;
  // without "ad_list" only the switch is read; an "ad_list" that is not an array empties the
  // list; entries past kMaxAds are left out (logged). The index is left alone: it is folded into
  // range when used.
  void setDataByJsonValue(const rapidjson::Value& root) {
    const rapidjson::Value* section = WQJsonFields::findSection(root, sectionName_);
    if (section == nullptr) return;
    WQJsonFields::readBool(*section, "is_ad_enable", isAdEnable_);
    const rapidjson::Value* list = WQJsonFields::findMember(*section, "ad_list");
    if (list == nullptr) return;
    adList_.clear();
    if (!list->IsArray()) return;
    const auto ads = list->GetArray();
    if (ads.Size() > kMaxAds) {
      ov::logWarning("ad", std::string(sectionName_) + " lists " + std::to_string(ads.Size()) +
                               " ads; the first " + std::to_string(kMaxAds) + " are used");
    }
    for (const rapidjson::Value& adObject : ads) {
      if (adList_.size() == kMaxAds) break;
      Record record;
      record.setDataByJsonValue(adObject);
      adList_.push_back(record);
    }
  }

  // With true no ad of this kind is shown any more; false changes nothing.
  void setWQIsEnable(bool off) {
    if (off) isAdEnable_ = false;
  }

  // Switches the ads off and forgets the list.
  void cleanUp() {
    isAdEnable_ = false;
    adList_.clear();
  }

  bool getIsAdEnable() const { return isAdEnable_; }
  std::int32_t getAdIndex() const { return adIndex_; }

 protected:
  // index folded into [0, count): a stored index may be negative or past a shorter list.
  // count must not be 0.
  static std::size_t foldIndex(std::int64_t index, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(((index % n) + n) % n);
  }

  bool isAdEnable_ = false;
  std::vector<Record> adList_;
  std::int32_t adIndex_ = 0;

 private:
  const char* sectionName_;
};
