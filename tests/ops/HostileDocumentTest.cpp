// Whatever the configuration server sends, the game keeps its defaults and goes on.
#include <gtest/gtest.h>

#include <ostream>

#include "ConfigNetFixture.h"
#include "JsonText.h"

namespace {

// Feeds the configuration manager broken, huge, mistyped or refused answers over real HTTP and
// checks that it ends each time with its defaults. The cases are parameters of one test, which
// serves the body, waits for the request to end and then runs a shared set of expectations. Two
// further tests cover a server that never answers and a port where nothing listens. Where a body
// is well formed it asks for features to be on, so a wrongly accepted one shows up as a changed
// value.
struct HostileCase {
  const char* name;
  std::string body;
  int status = 200;
};

// The bodies are megabytes of noise: a case prints as its name.
void PrintTo(const HostileCase& c, std::ostream* out) {
  *out << c.name;
}

// Everything a valid document would switch on, so that accepting it would show.
constexpr const char* kEverythingOn = R"({
    "comment_setting": {"is_comment_enable": true, "comment_base_game_count": 2,
                        "comment_interval_count": 0, "comment_key": "k"},
    "channel_setting": {"is_show_free_gold_btn": true},
    "wq_dialog_ad": {"is_ad_enable": true, "ad_list": [{"ad_msg": "m"}]}})";

// Inserts the padding member before the closing brace, so the body remains valid JSON and would
// switch everything on if read: its size of over 10 MB is the only thing unusual about it.
std::string tenMegabytes() {
  std::string body = kEverythingOn;
  body.insert(body.size() - 1, R"(, "padding": ")" + std::string(10 * 1024 * 1024, 'x') + "\"");
  return body;
}

// The outermost brace closes at the very last character, so any shorter prefix is incomplete JSON.
std::string truncated() {
  const std::string whole = kEverythingOn;
  return whole.substr(0, whole.size() / 2);
}

// Valid JSON whose values are near misses: "true" and 1 for a boolean, 2.0 for a version text, -1
// for a count, 1e99 beyond any built-in integer type. Some sections are objects with bad members
// and others are no objects at all, so both the section and the member checks are exercised.
constexpr const char* kWrongTypesEverywhere = R"({
    "channel_setting": {"disable_version": 2.0, "ad_show_type": "3", "is_show_leaderboard_btn": 0,
                        "is_show_free_gold_btn": "true", "more_game_url": ["https://x/"]},
    "comment_setting": {"is_comment_enable": "yes", "comment_base_game_count": "2",
                        "comment_interval_count": -1, "comment_reward": 1e99, "comment_key": {},
                        "comment_info": 5, "comment_info_en": null},
    "share_setting": [true],
    "update_setting": "enabled",
    "wq_btn_ad": {"is_ad_enable": 1, "ad_list": {"nor_ad_url": "http://h/a.png"}},
    "wq_dialog_ad": {"is_ad_enable": "true", "ad_list": [17, null, [], {"ad_msg": 1}]},
    "wq_insterstitial_ad": 42,
    "kestrun": "not a section"})";

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation. BinaryNoise passes its length, 5, because its first byte is a zero that would
// otherwise end the text. ServerError carries a good document, so the status 500 alone must keep
// it out.
const HostileCase kHostileCases[] = {
    {"NotJson", "<html>the mine has collapsed</html>"},
    {"Truncated", truncated()},
    {"TenMegabytes", tenMegabytes()},
    {"Nested10000Deep", opstest::nestedObjects(10000, "comment_setting")},
    {"WrongTypesEverywhere", kWrongTypesEverywhere},
    {"TopLevelArray", "[" + std::string(kEverythingOn) + "]"},
    {"Empty", ""},
    {"BinaryNoise", std::string("\x00\xff{\"\x01", 5)},
    {"ServerError", kEverythingOn, 500},
};

class HostileDocumentTest : public opstest::ConfigNetFixture,
                            public ::testing::WithParamInterface<HostileCase> {
 protected:
  // Call this only once the request has ended; before that the defaults hold whatever the server
  // sent.
  void expectDefaultsAndAGameThatGoesOn() {
    WQConfigManager* manager = WQConfigManager::getInstance();
    EXPECT_FALSE(manager->getIsEnable());
    EXPECT_FALSE(manager->getCommentData()->getIsCommentEnable());
    EXPECT_EQ(manager->getCommentData()->getBaseGameCount(), 100u);
    EXPECT_EQ(manager->getCommentData()->getCommentKey(), "null");
    EXPECT_EQ(manager->getCommentData()->getCommentInfo(), "null");
    EXPECT_FALSE(manager->getShareData()->getIsShareEnable());
    EXPECT_FALSE(manager->getUpdateData()->getIsEnableUpdate());
    WQChannelData* channel = WQChannelData::getInstance();
    EXPECT_EQ(channel->getDisableVersion(), "1.0.0");
    EXPECT_EQ(channel->getAdShowType(), 0);
    EXPECT_FALSE(channel->getIsShowFreeGoldBtn());
    EXPECT_EQ(channel->getMoreGameUrl(), WQChannelData::kDefaultMoreGameUrl);
    EXPECT_FALSE(WQBtnAdManager::getInstance()->getIsAdEnable());
    EXPECT_FALSE(WQDialogAdManager::getInstance()->getIsAdEnable());
    EXPECT_FALSE(WQInterstitialManager::getInstance()->getIsAdEnable());

    // An accepted kEverythingOn has a base game count of 2, which five games would pass; with the
    // default of 100 no comment dialog is due.
    for (int game = 0; game < 5; ++game) EXPECT_FALSE(manager->gameOverAndCheck());
    EXPECT_FALSE(manager->checkUpgrade());
    EXPECT_FALSE(WQDialogAdManager::getInstance()->showWQDialogAd());
    // The recording hooks add a line for each dialog, share or web page the game asks for, so an
    // empty list means the player saw none.
    EXPECT_TRUE(platform_.lines.empty());
  }
};

TEST_P(HostileDocumentTest, GameKeepsItsDefaultsAndGoesOn) {
  const HostileCase& hostile = GetParam();
  server_.serve(WQConfigManager::kConfigPath, hostile.body, hostile.status);
  WQConfigManager* manager = WQConfigManager::getInstance();
  manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(server_.base()));
  ASSERT_TRUE(runUntil([manager] { return !manager->getIsRequesting(); }));
  // One hit proves that the body was really fetched, and that a bad answer is not asked for again.
  EXPECT_EQ(server_.hits(WQConfigManager::kConfigPath), 1);
  expectDefaultsAndAGameThatGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Documents, HostileDocumentTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SilentServerTest : public opstest::ConfigNetFixture {};

TEST_F(SilentServerTest, ServerThatAcceptsAndNeverAnswersLeavesTheGameOnItsDefaults) {
  server_.hang(WQConfigManager::kConfigPath);
  WQConfigManager* manager = WQConfigManager::getInstance();
  manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(server_.base()));
  // Waits for the request to arrive, not to end: this server holds it open, so getIsRequesting
  // stays true.
  ASSERT_TRUE(runUntil([this] { return server_.hits(WQConfigManager::kConfigPath) == 1; }));
  runFor(std::chrono::milliseconds(100));
  EXPECT_TRUE(manager->getIsRequesting());
  EXPECT_FALSE(manager->getCommentData()->getIsCommentEnable());
  for (int game = 0; game < 5; ++game) EXPECT_FALSE(manager->gameOverAndCheck());
  EXPECT_FALSE(WQDialogAdManager::getInstance()->showWQDialogAd());
  EXPECT_TRUE(platform_.lines.empty());
}

TEST_F(SilentServerTest, NoServerAtAllLeavesTheGameOnItsDefaults) {
  WQConfigManager* manager = WQConfigManager::getInstance();
  // Port 1 on the loopback refuses at once.
  manager->initWithConfigUrl(WQConfigManager::makeConfigUrl("http://127.0.0.1:1"));
  // A refused connection must also clear the requesting flag, or this wait runs into its five
  // seconds and fails.
  ASSERT_TRUE(runUntil([manager] { return !manager->getIsRequesting(); }));
  EXPECT_FALSE(manager->getCommentData()->getIsCommentEnable());
  EXPECT_FALSE(manager->checkUpgrade());
}

}  // namespace
