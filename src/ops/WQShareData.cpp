// The share prompt's record.
#include "ops/WQShareData.h"

#include "ops/WQJsonFields.h"

// Copies the share settings out of their section; without that section every field keeps its
// value. Only the info text is localised.
void WQShareData::setDataByJsonValue(const rapidjson::Value& root) {
  const rapidjson::Value* section = WQJsonFields::findSection(root, "share_setting");
  if (section == nullptr) return;
  WQJsonFields::readBool(*section, "is_share_enable", isShareEnable_);
  WQJsonFields::readUint(*section, "share_reward_count", shareRewardCount_);
  WQJsonFields::readUint(*section, "share_base_game_count", shareBaseGameCount_);
  WQJsonFields::readUint(*section, "share_interval_game_count", shareIntervalCount_);
  WQJsonFields::readText(*section, "share_key", shareKey_);
  WQJsonFields::readLocalisedText(*section, "share_info", shareInfo_);
  WQJsonFields::readText(*section, "share_url", shareUrl_);
}

void WQShareData::setWQIsEnable(bool off) {
  // Call this after setDataByJsonValue, since a later read can set the switch to true again.
  if (off) isShareEnable_ = false;
}
