// Without a Java side every call takes its fallback: the game asks and nothing answers.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "GameFixture.h"
#include "app/AppVersion.h"
#include "desktop/DesktopPlatform.h"
#include "platform/PlatformHandler.h"
#include "platform/WQPlatformHandler.h"

namespace {

// Calls to the bridge are made with no Java VM behind them, and the tests compare the answers with
// fixed fallbacks and the gold before and after. Every test starts with no desktop side; those
// that need one install it themselves, and the teardown removes it again. The scratch folder is
// checked before the game is set up, since the game writes into it.
class FallbacksTest : public testing::Test, protected GameFixture {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    setUpGame(folder_.path());
  }
  void TearDown() override { tearDownGame(); }

  ovtest::ScratchFolder folder_;
};

TEST_F(FallbacksTest, UnansweredQueriesGiveTheirFallbacks) {
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), "1.0.0");
  EXPECT_EQ(PlatformHandler::getChannelId(), "kestrun");
  EXPECT_FALSE(PlatformHandler::isShowStore());
  EXPECT_FALSE(PlatformHandler::showInterstitial());
  EXPECT_EQ(PlatformHandler::getMachineId(), "xx-xx");
  EXPECT_EQ(PlatformHandler::getPlayerName(), "kestrun");
}

// Gold comes only with a report that a video was watched. Asking for one must not pay by itself.
TEST_F(FallbacksTest, ARewardVideoThatNobodyPlaysGrantsNothing) {
  const unsigned before = money();
  PlatformHandler::showRewardAd();
  EXPECT_EQ(money(), before);
}

TEST_F(FallbacksTest, TheDesktopReportsTheBuildsVersionButStillNoStoreOrAds) {
  // Installing the desktop side changes only the version among these four answers; the others stay
  // at their fallbacks.
  DesktopPlatform::install();
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), appVersion());
  EXPECT_EQ(PlatformHandler::getChannelId(), "kestrun");
  EXPECT_FALSE(PlatformHandler::isShowStore());
  EXPECT_FALSE(PlatformHandler::showInterstitial());
}

TEST_F(FallbacksTest, TheFreeGoldButtonStaysHiddenWithoutAVideoPlayerWhateverTheChannelSays) {
  rapidjson::Document document;
  document.Parse(R"({"channel_setting": {"is_show_free_gold_btn": true,
                                         "is_show_more_game_btn": true}})");
  WQChannelData::getInstance()->setDataByJsonValue(document);
  DesktopPlatform::install();
  // The document switches both buttons on, yet only the other one follows it. This button also
  // needs something that can play a video, which the desktop side does not offer.
  EXPECT_FALSE(PlatformHandler::isShowFreeGoldBtn());
  EXPECT_TRUE(PlatformHandler::isShowMoreGameBtn());
}

TEST_F(FallbacksTest, GrantsPayWithoutAnyoneToShowTheirToast) {
  const unsigned before = money();
  WQGameUtils::receiveVideoAdReward();
  WQGameUtils::receiveExtraReward(25);
  // The sum is 100 for the video and 25 for the extra reward.
  EXPECT_EQ(money(), before + 125);
}

}  // namespace
