// The rating prompt's record.
#include "ops/WQCommentData.h"

#include "ops/WQJsonFields.h"

// Overlays the prompt's settings onto the current values, which WQConfigManager later checks
// against its game count and last key before raising the prompt.
void WQCommentData::setDataByJsonValue(const rapidjson::Value& root) {
  const rapidjson::Value* section = WQJsonFields::findSection(root, "comment_setting");
  if (section == nullptr) return;
  WQJsonFields::readBool(*section, "is_comment_enable", isCommentEnable_);
  WQJsonFields::readUint(*section, "comment_base_game_count", baseGameCount_);
  WQJsonFields::readUint(*section, "comment_interval_count", commentIntervalCount_);
  WQJsonFields::readUint(*section, "comment_reward", commentReward_);
  WQJsonFields::readText(*section, "comment_key", commentKey_);
  WQJsonFields::readLocalisedText(*section, "comment_info", commentInfo_);
}

// The count, reward and key stay as read; a later section read could enable the prompt again.
void WQCommentData::setWQIsEnable(bool off) {
  if (off) isCommentEnable_ = false;
}
