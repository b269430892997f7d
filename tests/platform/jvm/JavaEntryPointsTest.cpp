// The Java side calls the game back through the exported native methods, found by the JVM's
// own name lookup in the loaded library: rewards, shares, ratings, purchases and the review flag.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/TaskQueue.h"
#include "engine/net/HttpClient.h"
#include "jvm/JvmBridgeFixture.h"
#include "ops/TestHttpServer.h"
#include "platform/PlatformHandler.h"
#include "platform/WQPlatformHandler.h"

namespace {

// The tests play the Java side: they call its report methods, or set flags that make it answer a
// dialog, an ad or a purchase, and the native methods carry the result back into the game. Gold is
// read before and after, and the drained list shows the calls and toasts in their order. Reward
// sizes for shares and ratings come from a configuration document that must be read before the
// report arrives. The review flag needs a document fetched over HTTP, so its fixture adds a local
// server and a task queue.
constexpr const char* kWQ = JavaTestSide::kWQPlatformHandler;
constexpr const char* kPlatform = JavaTestSide::kPlatformHandler;

// Hands one document to both the share and the comment data, and each takes its own section. The
// function returns void because ASSERT_FALSE needs that, and a failure there leaves only this
// helper and not the calling test.
void readDocument(const char* json) {
  rapidjson::Document document;
  document.Parse(json);
  ASSERT_FALSE(document.HasParseError());
  WQConfigManager::getInstance()->getShareData()->setDataByJsonValue(document);
  WQConfigManager::getInstance()->getCommentData()->setDataByJsonValue(document);
}

using RewardVideoTest = JvmBridgeFixture;

TEST_F(RewardVideoTest, TwoWatchedVideosAddTwoHundredGoldAndShowTwoToasts) {
  const unsigned before = money();
  JavaTestSide::callVoid(kPlatform, "reportRewardWatched", "()V");
  JavaTestSide::callVoid(kPlatform, "reportRewardWatched", "()V");
  EXPECT_EQ(money(), before + 200);
  const std::string toast = toastFor("view_ad_reward", 100);
  // The expected toast comes from the same texts the game uses, so a text without its amount would
  // still match. This line makes sure the number is really in it.
  EXPECT_NE(toast.find("100"), std::string::npos);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{toastCall(toast), toastCall(toast)}));
}

// The flag makes the Java side report the video as watched while showRewardAd() runs. One payment
// of 100 and one toast show that the request itself adds nothing on top of the report.
TEST_F(RewardVideoTest, AVideoWatchedToTheEndPaysOnceThroughTheCallback) {
  JavaTestSide::setFlag("rewardAdWatched", true);
  const unsigned before = money();
  PlatformHandler::showRewardAd();
  EXPECT_EQ(money(), before + 100);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"PlatformHandler.showRewardAd"},
                                   toastCall(toastFor("view_ad_reward", 100))}));
}

// A failed video reports back too, but only for the toast. The gold has to stay the same.
TEST_F(RewardVideoTest, AVideoThatCannotPlayShowsTheFailureToastAndPaysNothing) {
  JavaTestSide::setFlag("rewardAdPlays", false);
  const unsigned before = money();
  PlatformHandler::showRewardAd();
  EXPECT_EQ(money(), before);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"PlatformHandler.showRewardAd"},
                                   toastCall(PlatformHandler::kRewardAdFailedToast)}));
}

using PromptRewardTest = JvmBridgeFixture;

// The order of the list is part of the check: the dialog opens, accepting it shares the text, and
// the toast for the 30 gold comes last. The link goes to the dialog but is not part of the shared
// text.
TEST_F(PromptRewardTest, AcceptedShareSharesTheTextAndPaysTheShareReward) {
  readDocument(R"({"share_setting": {"share_reward_count": 30, "share_key": "s7"}})");
  JavaTestSide::setFlag("shareAccepted", true);
  const unsigned before = money();
  WQPlatformHandler::showShareDialog("Come dig with me", "https://example.com/orevault");
  EXPECT_EQ(money(), before + 30);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"WQPlatformHandler.showShareDialog", "Come dig with me",
                                    "https://example.com/orevault"},
                                   {"WQPlatformHandler.simpleShareGame", "Come dig with me"},
                                   toastCall(toastFor("add_money_info", 30))}));
}

TEST_F(PromptRewardTest, AShareReportedWithoutTextStillPays) {
  readDocument(R"({"share_setting": {"share_reward_count": 30}})");
  const unsigned before = money();
  const JniLocalRef<jstring> noText = JavaTestSide::text("");
  // The union member set in jvalue must match the signature, .l for an object and .i for an int.
  // The empty text starts no share call, yet the reward is paid, so the payment does not depend on
  // the text.
  JavaTestSide::callVoid(kWQ, "reportShare", "(Ljava/lang/String;)V", {jvalue{.l = noText.get()}});
  EXPECT_EQ(money(), before + 30);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            std::vector<JavaCall>{toastCall(toastFor("add_money_info", 30))});
}

// Accepting the prompt reports the rating back at once, so the 20 gold from the document is there
// when the call returns.
TEST_F(PromptRewardTest, RatingFromThePromptPaysTheRatingReward) {
  readDocument(R"({"comment_setting": {"comment_reward": 20, "comment_key": "k1"}})");
  JavaTestSide::setFlag("commentAccepted", true);
  const unsigned before = money();
  WQPlatformHandler::showCommentDialog("Rate us");
  EXPECT_EQ(money(), before + 20);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"WQPlatformHandler.showCommentDialog", "Rate us"},
                                   toastCall(toastFor("add_money_info", 20))}));
}

using PurchaseTest = JvmBridgeFixture;

TEST_F(PurchaseTest, APaidPackIsGrantedAndSavedAtOnce) {
  const unsigned before = money();
  JavaTestSide::callVoid(kPlatform, "reportPurchase", "(I)V", {jvalue{.i = 2}});
  EXPECT_EQ(money(), before + 7000);
  EXPECT_EQ(JavaTestSide::drainCalls(),
            std::vector<JavaCall>{toastCall(toastFor("add_money_info", 7000))});
  // The test saves nothing itself. The gold can only survive the restart if the grant wrote it to
  // the settings straight away, so a crash after paying does not lose it.
  EXPECT_EQ(restartGame()->money.getValue(), before + 7000);
}

TEST_F(PurchaseTest, EveryPackGrantsItsGold) {
  // The loop takes its end from the table, so an added pack is covered without a change here.
  for (int pack = 0; pack < static_cast<int>(WQGameUtils::kGoldPackAmounts.size()); ++pack) {
    SCOPED_TRACE(pack);
    // Read again in each round, because the gold of the earlier packs stays in the game.
    const unsigned before = money();
    JavaTestSide::callVoid(kPlatform, "reportPurchase", "(I)V", {jvalue{.i = pack}});
    EXPECT_EQ(money(), before + static_cast<unsigned>(WQGameUtils::kGoldPackAmounts[pack]));
  }
}

// Starts at the game's own purchase call: it goes to Java, which reports pack 4 as paid, and the
// 40000 gold is read after a restart, so this path saves as well.
TEST_F(PurchaseTest, APackBoughtFromTheStoreArrivesThroughTheJavaSide) {
  JavaTestSide::setFlag("purchasePaid", true);
  const unsigned before = money();
  PlatformHandler::purchaseItemByIndex(4);
  EXPECT_EQ(restartGame()->money.getValue(), before + 40000);
}

TEST_F(PurchaseTest, AnUnknownPackGrantsNothing) {
  const unsigned before = money();
  // The pack number comes from outside and picks an entry of the amounts, so it needs a check at
  // both ends: -1 is below the first pack, 6 and 1000 are beyond the last.
  for (int pack : {-1, 6, 1000}) {
    JavaTestSide::callVoid(kPlatform, "reportPurchase", "(I)V", {jvalue{.i = pack}});
  }
  EXPECT_EQ(money(), before);
  EXPECT_TRUE(JavaTestSide::drainCalls().empty());
}

// This entry point still has to exist for the Java side to call, but it grants no gold, shows no
// toast and saves nothing. Gold for packs comes through reportPurchase alone.
TEST_F(PurchaseTest, TheOldPurchaseResultChangesNothingWhateverItIsGiven) {
  const unsigned before = money();
  const JniLocalRef<jstring> receipt = JavaTestSide::text("receipt-1");
  JavaTestSide::callVoid(kPlatform, "reportPurchaseHandle", "(ILjava/lang/String;)V",
                         {jvalue{.i = 3}, jvalue{.l = receipt.get()}});
  EXPECT_EQ(money(), before);
  EXPECT_TRUE(JavaTestSide::drainCalls().empty());
  EXPECT_EQ(restartGame()->money.getValue(), before);
}

// Adds what a real fetch needs, a local HTTP server and a queue that stands in for the main
// thread. The test has to run that queue itself, since no game loop is there to do it.
class ReviewFlagTest : public JvmBridgeFixture {
 protected:
  void SetUp() override {
    // The base set-up goes first because it prepares the clean game and the VM that the rest
    // relies on.
    JvmBridgeFixture::SetUp();
    ASSERT_TRUE(server_.isRunning());
    ov::HttpClient::setMainThreadQueue(&mainThread_);
  }

  // Lets the manager fetch document and runs the main thread's queue until it has read it.
  void startWithDocument(const std::string& document) {
    // The document has to be served before the manager is started, since the request goes out at
    // once.
    server_.serve(WQConfigManager::kConfigPath, document);
    WQConfigManager* manager = WQConfigManager::getInstance();
    manager->initWithConfigUrl(WQConfigManager::makeConfigUrl(server_.base()));
    // The deadline turns an answer that never comes into a failed assertion after five seconds
    // instead of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (manager->getIsRequesting() && std::chrono::steady_clock::now() < deadline) {
      // The answer is handled on this queue, so without this call the manager would stay in its
      // requesting state however long the loop waits.
      mainThread_.runPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_FALSE(manager->getIsRequesting());
  }

  opstest::TestHttpServer server_;
  ov::TaskQueue mainThread_;
};

TEST_F(ReviewFlagTest, InReviewOnlyWhenTheDocumentSwitchesThisVersionOff) {
  // Before a document is read the answer is no, so a game that cannot reach its configuration is
  // not taken to be in review.
  EXPECT_FALSE(JavaTestSide::callBool(kWQ, "askInReview", "()Z"));
  // The version matches the one the Java test side reports, 2.5.1. It is that comparison, and not
  // the mere presence of the member, that sets the flag.
  startWithDocument(R"({"channel_setting": {"disable_version": "2.5.1"}})");
  EXPECT_TRUE(JavaTestSide::callBool(kWQ, "askInReview", "()Z"));
}

TEST_F(ReviewFlagTest, NotInReviewWhenAnotherVersionIsSwitchedOff) {
  // Only the last piece differs from the running version, so a lower version being switched off
  // does not reach the newer one.
  startWithDocument(R"({"channel_setting": {"disable_version": "2.5.0"}})");
  EXPECT_FALSE(JavaTestSide::callBool(kWQ, "askInReview", "()Z"));
}

}  // namespace
