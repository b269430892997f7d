// Reading one ad section ("is_ad_enable" and "ad_list") of the configuration document into a
// manager's switch and list; shared by the three ad managers.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lib/config/WQJsonFields.h"

class WQAdSection {
 public:
  // index folded into [0, count): a stored index may be negative or past a shorter list.
  // count must not be 0.
  static std::size_t foldIndex(std::int64_t index, std::size_t count) {
    const auto n = static_cast<std::int64_t>(count);
    return static_cast<std::size_t>(((index % n) + n) % n);
  }

  // Without the section nothing changes; without "ad_list" only the switch is read; an "ad_list"
  // that is not an array empties the list.
  template <typename Record>
  static void read(const rapidjson::Value& root, const char* sectionName, bool& isAdEnable,
                   std::vector<Record>& adList) {
    const rapidjson::Value* section = WQJsonFields::findSection(root, sectionName);
    if (section == nullptr) return;
    WQJsonFields::readBool(*section, "is_ad_enable", isAdEnable);
    const rapidjson::Value* list = WQJsonFields::findMember(*section, "ad_list");
    if (list == nullptr) return;
    adList.clear();
    if (!list->IsArray()) return;
    for (const rapidjson::Value& adObject : list->GetArray()) {
      Record record;
      record.setDataByJsonValue(adObject);
      adList.push_back(record);
    }
  }
};
