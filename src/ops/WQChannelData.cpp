// The channel settings record.
#include "ops/WQChannelData.h"

#include "ops/WQJsonFields.h"

// Copies the members found in the channel section over the current fields, so a second call with a
// channel's own section layers over the first. The menu reads the result through the getters.
void WQChannelData::setDataByJsonValue(const rapidjson::Value& root) {
  const rapidjson::Value* section = WQJsonFields::findSection(root, "channel_setting");
  if (section == nullptr) return;
  WQJsonFields::readText(*section, "disable_version", disableVersion_);
  WQJsonFields::readInt(*section, "ad_show_type", adShowType_);
  WQJsonFields::readBool(*section, "is_show_leaderboard_btn", showLeaderboardBtn_);
  WQJsonFields::readBool(*section, "is_show_more_game_btn", showMoreGameBtn_);
  WQJsonFields::readText(*section, "more_game_url", moreGameUrl_);
  WQJsonFields::readBool(*section, "is_show_comment_btn", showCommentBtn_);
  WQJsonFields::readBool(*section, "is_show_share_btn", showShareBtn_);
  WQJsonFields::readBool(*section, "is_show_free_gold_btn", showFreeGoldBtn_);
}

// Clears just these two flags. A section read afterwards can set them again, so this has to follow
// the last read.
void WQChannelData::setWQIsEnable(bool off) {
  if (!off) return;
  showShareBtn_ = false;
  showMoreGameBtn_ = false;
}
