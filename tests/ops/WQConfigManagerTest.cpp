// The configuration manager against a real server: channel members, the version switch-off,
// prompt schedules, rewards paid once per key, the update prompt and how a document is asked for.
#include <gtest/gtest.h>

#include "ConfigNetFixture.h"
#include "ops/WQConfigManager.h"

namespace {

// Runs the configuration manager through whole game sessions: startWithDocument serves a document
// and loads it, gameOverAndCheck counts games and raises prompts, and restartGame begins a new run
// on the same stored settings. Outcomes are read from the data records, from the calls recorded in
// platform_.lines and from the amounts collected in rewards_. The game count and the paid keys
// outlive a restart, so the expected numbers depend on how many starts and games came before.
class WQConfigManagerTest : public opstest::ConfigNetFixture {
 protected:
  std::vector<int> rewards_;

  // Appends each grant instead of summing them, so a reward paid twice shows up as a second entry.
  // The callback captures the fixture and must not run after the test has ended.
  void payIntoRewards(WQConfigManager* manager) {
    manager->setExtraRewardCallback([this](int gold) { rewards_.push_back(gold); });
  }
};

// With a base of 3 and an interval of 5, the prompt falls due at games 3, 8, 13 and so on, until
// the reward for key k1 has been paid.
constexpr const char* kRatingDocument = R"({"comment_setting": {
    "is_comment_enable": true, "comment_base_game_count": 3, "comment_interval_count": 5,
    "comment_reward": 50, "comment_key": "k1", "comment_info": "Rate us"}})";

TEST_F(WQConfigManagerTest, ChannelMemberOverridesOnlyTheMembersItCarriesForThatChannel) {
  const std::string document = R"({
      "channel_setting": {"is_show_more_game_btn": true, "more_game_url": "https://m.example/"},
      "comment_setting": {"is_comment_enable": true, "comment_key": "root"},
      "kestrun": {"channel_setting": {"is_show_free_gold_btn": true}},
      "other": {"comment_setting": {"comment_key": "other"}}})";
  // The kestrun member adds the free gold flag on top of the root section, whose other members
  // stay in force. The member named other belongs to a different channel, so the key remains root.
  startWithDocument(document);
  WQChannelData* channel = WQChannelData::getInstance();
  EXPECT_TRUE(channel->getIsShowFreeGoldBtn());
  EXPECT_TRUE(channel->getIsShowMoreGameBtn());
  EXPECT_EQ(channel->getMoreGameUrl(), "https://m.example/");
  EXPECT_EQ(WQConfigManager::getInstance()->getCommentData()->getCommentKey(), "root");

  // The restart drops the records of the first run; otherwise the free gold flag could linger and
  // hide a wrong channel match.
  restartGame();
  platform_.channelId = "another";
  startWithDocument(document);
  EXPECT_FALSE(WQChannelData::getInstance()->getIsShowFreeGoldBtn());
  EXPECT_TRUE(WQChannelData::getInstance()->getIsShowMoreGameBtn());
}

TEST_F(WQConfigManagerTest, DisableVersionOfThisAppTurnsEveryPromotionOff) {
  platform_.appVersion = "1.4.0";
  server_.serve("/nor.png", "png");
  WQConfigManager* manager = startWithDocument(R"({
      "channel_setting": {"disable_version": "1.4.0", "is_show_share_btn": true,
                          "is_show_more_game_btn": true, "is_show_free_gold_btn": true},
      "comment_setting": {"is_comment_enable": true, "comment_base_game_count": 1,
                          "comment_key": "k"},
      "share_setting": {"is_share_enable": true, "share_base_game_count": 1},
      "update_setting": {"is_update_enable": true, "update_version": "9.0"},
      "wq_btn_ad": {"is_ad_enable": true, "ad_list": [{"nor_ad_url": "http://127.0.0.1:1/nor.png"}]},
      "wq_dialog_ad": {"is_ad_enable": true, "ad_list": [{"ad_msg": "m"}]},
      "wq_insterstitial_ad": {"is_ad_enable": true, "ad_list": [{"ad_img_url": ""}]}})");
  // True reports that the switch-off is in force, the opposite of what the name suggests.
  EXPECT_TRUE(manager->getIsEnable());
  EXPECT_FALSE(manager->checkComment());
  EXPECT_FALSE(manager->checkShare());
  EXPECT_FALSE(manager->checkUpgrade());
  EXPECT_FALSE(WQChannelData::getInstance()->getIsShowMoreGameBtn());
  EXPECT_FALSE(WQChannelData::getInstance()->getIsShowShareBtn());
  // The free gold button is not a promotion in this sense, so its flag survives the switch-off.
  EXPECT_TRUE(WQChannelData::getInstance()->getIsShowFreeGoldBtn());
  EXPECT_FALSE(WQBtnAdManager::getInstance()->getIsAdEnable());
  EXPECT_FALSE(WQDialogAdManager::getInstance()->showWQDialogAd());
  EXPECT_FALSE(WQInterstitialManager::getInstance()->getIsAdEnable());
  EXPECT_TRUE(platform_.lines.empty());
}

TEST_F(WQConfigManagerTest, OtherVersionKeepsThePromotionsOn) {
  platform_.appVersion = "1.4.1";
  WQConfigManager* manager = startWithDocument(R"({"channel_setting": {"disable_version": "1.4.0"},
                           "update_setting": {"is_update_enable": true, "update_version": "1.5"}})");
  // 1.4.1 is not the listed 1.4.0, so nothing is switched off and the newer 1.5 is still offered.
  EXPECT_FALSE(manager->getIsEnable());
  EXPECT_TRUE(manager->checkUpgrade());
}

TEST_F(WQConfigManagerTest, RatingPromptIsDueAtThreeEightAndThirteen) {
  WQConfigManager* manager = startWithDocument(kRatingDocument);
  ASSERT_EQ(manager->getGameCount(), 1);  // the start itself counts
  std::vector<int> promptedAt;
  // The count is 1 on entry, so the first call checks game 2. commentEnd is never called, which
  // leaves the key unpaid and lets the prompt return.
  while (manager->getGameCount() < 15) {
    if (manager->gameOverAndCheck()) promptedAt.push_back(manager->getGameCount());
  }
  EXPECT_EQ(promptedAt, (std::vector<int>{3, 8, 13}));
  EXPECT_EQ(platform_.lines.size(), 3u);
  EXPECT_EQ(platform_.lines.front(), "comment:Rate us");
}

TEST_F(WQConfigManagerTest, RatingPromptBeforeTheBaseCountIsDueAtEveryIntervalBelowIt) {
  // Counted with signed differences: 50 games is one interval short of the base of 100.
  WQConfigManager* manager = startWithDocument(R"({"comment_setting": {
      "is_comment_enable": true, "comment_base_game_count": 100, "comment_interval_count": 50,
      "comment_key": "k1", "comment_info": "Rate us"}})");
  std::vector<int> promptedAt;
  while (manager->getGameCount() < 60) {
    if (manager->gameOverAndCheck()) promptedAt.push_back(manager->getGameCount());
  }
  // At game 50 the difference to the base is -50, a whole interval, so the prompt is due. In
  // unsigned 32-bit arithmetic it would be 4294967246, which leaves a remainder of 46, and the
  // prompt would be missed.
  EXPECT_EQ(promptedAt, (std::vector<int>{50}));
}

TEST_F(WQConfigManagerTest, RatingRewardIsPaidOncePerKey) {
  WQConfigManager* manager = startWithDocument(kRatingDocument);
  payIntoRewards(manager);
  manager->gameOverAndCheck();
  ASSERT_TRUE(manager->gameOverAndCheck());  // game 3
  // Finishing the rating pays the 50 and marks k1 as paid, which silences the prompt from here on.
  manager->commentEnd();
  EXPECT_EQ(rewards_, std::vector<int>{50});
  // These are games 4 to 15, so they pass 8 and 13, where the prompt would otherwise be due.
  for (int game = 0; game < 12; ++game) EXPECT_FALSE(manager->gameOverAndCheck());

  // The key is remembered across runs; only a document with a new key offers the reward again.
  restartGame();
  manager = startWithDocument(kRatingDocument);
  // The restart counts as game 16, so these are games 17 to 28 and pass the due points 18, 23 and
  // 28.
  for (int game = 0; game < 12; ++game) EXPECT_FALSE(manager->gameOverAndCheck());
  restartGame();
  std::string renewed = kRatingDocument;
  // The four characters replaced are the key together with its quotes.
  renewed.replace(renewed.find("\"k1\""), 4, "\"k2\"");
  manager = startWithDocument(renewed);
  bool prompted = false;
  // The call stands left of the || so that it runs, and counts a game, even after a prompt was
  // seen. Games 30 to 34 include the due point 33.
  for (int game = 0; game < 5; ++game) prompted = manager->gameOverAndCheck() || prompted;
  EXPECT_TRUE(prompted);
}

TEST_F(WQConfigManagerTest, ShareReportedBackPaysItsRewardEvenWithAnEmptyText) {
  WQConfigManager* manager = startWithDocument(R"({"share_setting": {
      "is_share_enable": true, "share_reward_count": 30, "share_key": "s1",
      "share_base_game_count": 2, "share_interval_game_count": 0,
      "share_info": "Share", "share_url": "https://s.example/"}})");
  payIntoRewards(manager);
  // The start was game 1, so the first finished game reaches the base of 2.
  ASSERT_TRUE(manager->gameOverAndCheck());  // game 2
  EXPECT_EQ(platform_.lines, std::vector<std::string>{"share:Share|https://s.example/"});
  // An empty text passes nothing on to the platform, hence still one line, but the reward is paid
  // all the same.
  manager->shareGameHandle("");
  EXPECT_EQ(rewards_, std::vector<int>{30});
  EXPECT_EQ(platform_.lines.size(), 1u);
  manager->shareGameHandle("look at my gold");
  EXPECT_EQ(platform_.lines.back(), "simpleShare:look at my gold");
  // The paid key only holds back the prompt; a share the player starts is rewarded again.
  EXPECT_EQ(rewards_, (std::vector<int>{30, 30}));
  // With the key paid, the prompt does not come back.
  EXPECT_FALSE(manager->checkShare());
}

TEST_F(WQConfigManagerTest, GameSideShareActionReplacesTheSimpleShareAndPaysNothingYet) {
  WQConfigManager* manager = startWithDocument(R"({"share_setting": {"share_reward_count": 30}})");
  payIntoRewards(manager);
  int shares = 0;
  manager->setShareCallback([&shares] { ++shares; });
  // With a game-side action installed, the reward waits for the outcome reported through shareEnd,
  // and a false outcome pays nothing.
  manager->shareGameHandle("text");
  EXPECT_EQ(shares, 1);
  EXPECT_TRUE(rewards_.empty());
  manager->shareEnd(false);
  EXPECT_TRUE(rewards_.empty());
}

TEST_F(WQConfigManagerTest, RewardTooLargeForTheGrantIsPaidAsTheLargestAmount) {
  WQConfigManager* manager = startWithDocument(
      R"({"comment_setting": {"comment_reward": 4294967295, "comment_key": "big"}})");
  payIntoRewards(manager);
  // 4294967295 fits the unsigned record but not the callback's int, so the grant is capped at
  // 2147483647 instead of turning negative. The rating switch is not needed for the payment.
  manager->commentEnd();
  EXPECT_EQ(rewards_, std::vector<int>{INT32_MAX});
}

TEST_F(WQConfigManagerTest, UpdatePromptOffersANewerVersionWithItsForceFlag) {
  platform_.appVersion = "1.2.0";
  WQConfigManager* manager = startWithDocument(R"({"update_setting": {
      "is_update_enable": true, "is_force_update": true, "update_version": "1.10",
      "update_msg_en": "New mines", "update_url": "https://u.example/"}})");
  // Versions compare by number, part by part: 1.10 is newer than 1.2.0 because 10 exceeds 2,
  // whereas a text comparison would put it first. The closing 1 in the recorded line is the force
  // flag.
  EXPECT_TRUE(manager->checkUpgrade());
  EXPECT_EQ(platform_.lines, std::vector<std::string>{"web:New mines|https://u.example/|1"});
  // An app already at the offered version gets no prompt.
  platform_.appVersion = "1.10";
  EXPECT_FALSE(manager->checkUpgrade());
}

TEST_F(WQConfigManagerTest, DocumentIsAskedForOnceAndNotWithoutAServer) {
  WQConfigManager* manager = WQConfigManager::getInstance();
  // An empty server address gives an empty document URL, and no request is started for it.
  manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(""));
  EXPECT_FALSE(manager->getIsRequesting());
  EXPECT_EQ(manager->getConfigUrl(), "");

  server_.serve(WQConfigManager::kConfigPath, kRatingDocument);
  const std::string url = WQConfigManager::makeConfigUrl(server_.base() + "/");
  EXPECT_EQ(url, server_.url(WQConfigManager::kConfigPath));
  manager->initWithConfigUrl(url);
  manager->initWithConfigUrl(url);
  // A call made while a request is under way stores the new URL but sends nothing, so
  // /elsewhere.json is never fetched and the first path is hit once.
  manager->initWithConfigUrl(server_.url("/elsewhere.json"));
  EXPECT_EQ(manager->getConfigUrl(), server_.url("/elsewhere.json"));
  ASSERT_TRUE(runUntil([manager] { return !manager->getIsRequesting(); }));
  ASSERT_TRUE(runUntilAnswered());
  EXPECT_EQ(server_.hits(WQConfigManager::kConfigPath), 1);
  EXPECT_EQ(server_.hits("/elsewhere.json"), 0);
  EXPECT_TRUE(manager->getCommentData()->getIsCommentEnable());
}

TEST(WQConfigUrlTest, DocumentPathGoesAfterTheServerAndBeforeItsQuery) {
  // Trailing slashes are dropped before the path is added, and a query or fragment is moved behind
  // it. A base path such as /base stays in front.
  const std::pair<const char*, const char*> cases[] = {
      {"http://h", "http://h/app/orevault/orevault.json"},
      {"http://h//", "http://h/app/orevault/orevault.json"},
      {"http://h/?", "http://h/app/orevault/orevault.json?"},
      {"http://h/base/?token=1#top", "http://h/base/app/orevault/orevault.json?token=1#top"},
      {"https://h:8443#x", "https://h:8443/app/orevault/orevault.json#x"},
  };
  for (const auto& [server, url] : cases) {
    EXPECT_EQ(WQConfigManager::makeConfigUrl(server), url) << server;
  }
}

TEST_F(WQConfigManagerTest, CountersSurviveARestart) {
  // Creating the manager counts the start as 1, and the two calls below bring it to 3. The next
  // start makes it 4.
  WQConfigManager* manager = WQConfigManager::getInstance();
  manager->gameOverAndCheck();
  manager->addGameCount();
  EXPECT_EQ(manager->getGameCount(), 3);
  restartGame();
  EXPECT_EQ(WQConfigManager::getInstance()->getGameCount(), 4);
  // "nil" is what the store holds for a key while no reward has been paid.
  EXPECT_EQ(ov::SettingsStore::getInstance()->getString(data_last_comment_key), "nil");
  EXPECT_EQ(ov::SettingsStore::getInstance()->getString(data_last_share_key), "nil");
}

TEST_F(WQConfigManagerTest, GameCountStopsAtTheLargestValueInsteadOfOverflowing) {
  // The value must be stored before the first getInstance, which loads the count and adds the
  // start. Both that start and the finished game then meet the ceiling.
  ov::SettingsStore::getInstance()->setInt(data_game_count_key, INT32_MAX);
  WQConfigManager* manager = WQConfigManager::getInstance();
  manager->gameOverAndCheck();
  EXPECT_EQ(manager->getGameCount(), INT32_MAX);
}

}  // namespace
