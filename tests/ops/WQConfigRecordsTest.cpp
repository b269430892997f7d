// The channel, rating, share and update records: defaults, reading their sections, members that
// are missing or of the wrong kind, and the version switch-off.
#include <gtest/gtest.h>

#include "JsonText.h"
#include "OpsFixture.h"
#include "ops/WQChannelData.h"
#include "ops/WQCommentData.h"
#include "ops/WQShareData.h"
#include "ops/WQUpdateData.h"

namespace {

using opstest::parseJson;

// Feeds parsed documents straight into the four settings records, with no manager or server
// involved. A record takes over only members that are present and of the right kind and otherwise
// keeps what it had, starting from its defaults. setWQIsEnable is applied after the reading, since
// it overrides the flags the document has set.
class WQConfigRecordsTest : public opstest::OpsFixture {};

TEST_F(WQConfigRecordsTest, DocumentWithoutChannelSectionKeepsMoreGamesHiddenAndItsDefaultUrl) {
  WQChannelData channel;
  // The document has another section, so it is valid JSON that simply says nothing about the
  // channel. Leaderboard and store buttons are on by default, the more games button is off.
  channel.setDataByJsonValue(parseJson(R"({"comment_setting": {"is_comment_enable": true}})"));
  EXPECT_FALSE(channel.getIsShowMoreGameBtn());
  EXPECT_EQ(channel.getMoreGameUrl(), WQChannelData::kDefaultMoreGameUrl);
  EXPECT_EQ(channel.getDisableVersion(), "1.0.0");
  EXPECT_TRUE(channel.getIsShowLeaderboardBtn());
  EXPECT_TRUE(channel.getIsShowStoreBtn());
}

TEST_F(WQConfigRecordsTest, ChannelSectionReadsEveryMember) {
  WQChannelData channel;
  channel.setDataByJsonValue(parseJson(R"({"channel_setting": {
      "disable_version": "3.1", "ad_show_type": 2, "is_show_leaderboard_btn": false,
      "is_show_more_game_btn": true, "more_game_url": "https://games.example/",
      "is_show_comment_btn": true, "is_show_share_btn": true, "is_show_free_gold_btn": true}})"));
  EXPECT_EQ(channel.getDisableVersion(), "3.1");
  EXPECT_EQ(channel.getAdShowType(), 2);
  EXPECT_FALSE(channel.getIsShowLeaderboardBtn());
  EXPECT_TRUE(channel.getIsShowMoreGameBtn());
  EXPECT_EQ(channel.getMoreGameUrl(), "https://games.example/");
  EXPECT_TRUE(channel.getIsShowCommentBtn());
  EXPECT_TRUE(channel.getIsShowShareBtn());
  EXPECT_TRUE(channel.getIsShowFreeGoldBtn());
}

TEST_F(WQConfigRecordsTest, OnlyTheLiteralTrueSwitchesAFlagOn) {
  // The number 1 and the text "true" are the tempting cases: neither is converted, so a mistyped
  // document cannot switch a feature on.
  for (const char* value : {"1", "\"true\"", "null", "false", "{}"}) {
    WQChannelData channel;
    channel.setDataByJsonValue(
        parseJson(std::string(R"({"channel_setting": {"is_show_free_gold_btn": )") + value + "}}"));
    EXPECT_FALSE(channel.getIsShowFreeGoldBtn()) << value;
  }
}

TEST_F(WQConfigRecordsTest, ShareSectionWithOnlyItsSwitchKeepsEveryOtherDefault) {
  WQShareData share;
  share.setDataByJsonValue(parseJson(R"({"share_setting": {"is_share_enable": true}})"));
  EXPECT_TRUE(share.getIsShareEnable());
  EXPECT_EQ(share.getShareBaseGameCount(), 100u);
  EXPECT_EQ(share.getShareIntervalCount(), 100u);
  EXPECT_EQ(share.getShareRewardCount(), 0u);
  EXPECT_EQ(share.getShareKey(), "1000");
  // The share record's default text is "nil", while the rating record below uses "null"; code that
  // tests for a missing text has to know which one it faces.
  EXPECT_EQ(share.getShareInfo(), "nil");
  EXPECT_EQ(share.getShareUrl(), "");
}

TEST_F(WQConfigRecordsTest, MembersOfTheWrongKindCountAsMissing) {
  WQCommentData comment;
  // Counts are unsigned, so -5 must be refused rather than wrapped into a huge interval, and 1.5
  // is refused rather than cut down to 1.
  comment.setDataByJsonValue(parseJson(R"({"comment_setting": {
      "comment_base_game_count": "3", "comment_interval_count": -5, "comment_reward": 1.5,
      "comment_key": 7, "comment_info": ["x"]}})"));
  EXPECT_EQ(comment.getBaseGameCount(), 100u);
  EXPECT_EQ(comment.getCommentIntervalCount(), 100u);
  EXPECT_EQ(comment.getCommentReward(), 0u);
  EXPECT_EQ(comment.getCommentKey(), "null");
  EXPECT_EQ(comment.getCommentInfo(), "null");

  WQChannelData channel;
  channel.setDataByJsonValue(parseJson(
      R"({"channel_setting": {"ad_show_type": "2", "disable_version": 2, "more_game_url": {}}})"));
  EXPECT_EQ(channel.getAdShowType(), 0);
  EXPECT_EQ(channel.getDisableVersion(), "1.0.0");
  EXPECT_EQ(channel.getMoreGameUrl(), WQChannelData::kDefaultMoreGameUrl);
}

TEST_F(WQConfigRecordsTest, SectionThatIsNotAnObjectCountsAsMissing) {
  // The same record goes through three documents in turn, so a change by one of them would show at
  // the end. The last has a perfectly good section, but inside an array, where it is not looked
  // for.
  WQUpdateData update;
  update.setDataByJsonValue(parseJson(R"({"update_setting": [1, 2]})"));
  update.setDataByJsonValue(parseJson(R"({"update_setting": "on"})"));
  update.setDataByJsonValue(parseJson(R"([{"update_setting": {"is_update_enable": true}}])"));
  EXPECT_FALSE(update.getIsEnableUpdate());
  EXPECT_EQ(update.getUpdateVersion(), "1.0.0");
}

TEST_F(WQConfigRecordsTest, LocalisedMemberWinsAndThePlainNameIsTheFallback) {
  WQCommentData comment;
  comment.setDataByJsonValue(
      parseJson(R"({"comment_setting": {"comment_info": "plain", "comment_info_en": "english"}})"));
  // The member with the language suffix wins over the plain one, whatever their order in the
  // document.
  EXPECT_EQ(comment.getCommentInfo(), "english");

  // For zh there is no share_info_zh, so the plain text is taken; the English one is not used as a
  // substitute.
  ov::setLanguageOverride("zh");
  WQShareData share;
  share.setDataByJsonValue(
      parseJson(R"({"share_setting": {"share_info": "plain", "share_info_en": "english"}})"));
  EXPECT_EQ(share.getShareInfo(), "plain");
  WQUpdateData update;
  update.setDataByJsonValue(
      parseJson(R"({"update_setting": {"update_msg": "plain", "update_msg_zh": "中文"}})"));
  EXPECT_EQ(update.getUpdateMsg(), "中文");
}

TEST_F(WQConfigRecordsTest, SecondDocumentChangesOnlyTheMembersItCarries) {
  WQCommentData comment;
  comment.setDataByJsonValue(parseJson(
      R"({"comment_setting": {"is_comment_enable": true, "comment_reward": 50, "comment_key": "k1"}})"));
  // The missing switch and key keep the values of the first document instead of falling back to
  // defaults. A channel's member can be laid over the root sections for the same reason.
  comment.setDataByJsonValue(parseJson(R"({"comment_setting": {"comment_reward": 80}})"));
  EXPECT_TRUE(comment.getIsCommentEnable());
  EXPECT_EQ(comment.getCommentReward(), 80u);
  EXPECT_EQ(comment.getCommentKey(), "k1");
}

TEST_F(WQConfigRecordsTest, SwitchOffWinsOverTheDocumentsFlagsAndFalseChangesNothing) {
  const auto document = parseJson(R"({
      "channel_setting": {"is_show_share_btn": true, "is_show_more_game_btn": true,
                          "is_show_comment_btn": true, "is_show_free_gold_btn": true,
                          "ad_show_type": 4},
      "comment_setting": {"is_comment_enable": true},
      "share_setting": {"is_share_enable": true},
      "update_setting": {"is_update_enable": true, "is_force_update": true}})");
  WQChannelData channel;
  WQCommentData comment;
  WQShareData share;
  WQUpdateData update;
  channel.setDataByJsonValue(document);
  comment.setDataByJsonValue(document);
  share.setDataByJsonValue(document);
  update.setDataByJsonValue(document);

  // False is not the opposite of true here: it leaves the flags as the document set them.
  channel.setWQIsEnable(false);
  comment.setWQIsEnable(false);
  share.setWQIsEnable(false);
  update.setWQIsEnable(false);
  EXPECT_TRUE(channel.getIsShowShareBtn());
  EXPECT_TRUE(comment.getIsCommentEnable());
  EXPECT_TRUE(share.getIsShareEnable());
  EXPECT_TRUE(update.getIsForceUpdate());

  // True is the switch-off. On the channel record it clears the share and more games buttons,
  // while the comment and free gold buttons and the ad type 4 stay as read.
  channel.setWQIsEnable(true);
  comment.setWQIsEnable(true);
  share.setWQIsEnable(true);
  update.setWQIsEnable(true);
  EXPECT_FALSE(channel.getIsShowShareBtn());
  EXPECT_FALSE(channel.getIsShowMoreGameBtn());
  EXPECT_TRUE(channel.getIsShowCommentBtn());
  EXPECT_TRUE(channel.getIsShowFreeGoldBtn());
  EXPECT_EQ(channel.getAdShowType(), 4);
  EXPECT_FALSE(comment.getIsCommentEnable());
  EXPECT_FALSE(share.getIsShareEnable());
  EXPECT_FALSE(update.getIsEnableUpdate());
  // The force flag goes off together with the update switch, so no forced update is left behind.
  EXPECT_FALSE(update.getIsForceUpdate());

  // The switch-off cannot be undone by passing false, because the earlier value of the flag is not
  // kept.
  update.setWQIsEnable(false);
  EXPECT_FALSE(update.getIsEnableUpdate());
}

}  // namespace
