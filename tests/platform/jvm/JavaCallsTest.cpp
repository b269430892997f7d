// Every call of the bridge reaches the Java method of its class path, name and JNI signature
// with its arguments, and the answers and fallbacks come back as the game expects them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include "desktop/DesktopPlatform.h"
#include "jvm/JvmBridgeFixture.h"
#include "jvm/JvmEnvironment.h"
#include "platform/PlatformHandler.h"
#include "platform/WQPlatformHandler.h"
#include "platform/java/JavaBridge.h"

namespace {

// A case pairs a call the game makes with the one call the Java test side should record, and the
// parameterised test runs each pair on a JVM. The recorder is emptied by each drain, so comparing
// a whole drained list also proves that nothing else was called. The later tests use the same
// recorder and set the Java side's answers beforehand, to check null texts, exceptions, failed
// lookups, unfit arguments, threads and filtered links.
struct JavaCallCase {
  const char* name;
  std::function<void()> gameCall;
  JavaCall expected;
};

// Test names show the case's name, not its bytes.
void PrintTo(const JavaCallCase& javaCallCase, std::ostream* os) {
  *os << javaCallCase.name;
}

// The channel's ad presentation type, passed through to the interstitial calls unchanged.
constexpr int kAdShowType = 3;

// Sets the type the way the game gets it, through a channel document. For 3 the text is
// {"channel_setting": {"ad_show_type": 3}}.
void useAdShowType(int type) {
  rapidjson::Document document;
  const std::string json = R"({"channel_setting": {"ad_show_type": )" + std::to_string(type) + "}}";
  document.Parse(json.c_str());
  WQChannelData::getInstance()->setDataByJsonValue(document);
}

// An expected call is the class and method name followed by the arguments as text, so the number 5
// is recorded as "5" and true as "true". The Java target is not always named like the C++ call:
// rateAppInStore lands in the other handler class, and showMoreGame becomes openWebUrl with the
// default address, since the test's document gives none.
const JavaCallCase kJavaCallCases[] = {
    {"getAppVersion",
     [] { WQPlatformHandler::getAppVersion(); },
     {"WQPlatformHandler.getAppVersion"}},
    {"showCommentDialog",
     [] { WQPlatformHandler::showCommentDialog("Rate the mine!"); },
     {"WQPlatformHandler.showCommentDialog", "Rate the mine!"}},
    {"showShareDialog",
     [] { WQPlatformHandler::showShareDialog("Tell a friend", "https://example.com/share"); },
     {"WQPlatformHandler.showShareDialog", "Tell a friend", "https://example.com/share"}},
    {"showWebDialog",
     [] { WQPlatformHandler::showWebDialog("Update?", "https://example.com/new", true); },
     {"WQPlatformHandler.showWebDialog", "Update?", "https://example.com/new", "true"}},
    {"showTipsDialog",
     [] { WQPlatformHandler::showTipsDialog("Mind the rocks"); },
     {"WQPlatformHandler.showTipsDialog", "Mind the rocks"}},
    {"simpleShareGame",
     [] { WQPlatformHandler::simpleShareGame("I found gold"); },
     {"WQPlatformHandler.simpleShareGame", "I found gold"}},
    {"showToast",
     [] { WQPlatformHandler::showToast("Hello"); },
     {"WQPlatformHandler.showToast", "Hello"}},
    {"openWebUrl",
     [] { WQPlatformHandler::openWebUrl("http://example.com/a b"); },
     {"WQPlatformHandler.openWebUrl", "http://example.com/a b"}},
    {"showExitView", [] { WQPlatformHandler::showExitView(); }, {"WQPlatformHandler.showExitView"}},
    {"rateAppInStore",
     [] { PlatformHandler::rateAppInStore(); },
     {"WQPlatformHandler.rateAppInStore"}},
    {"purchaseItemByIndex",
     [] { PlatformHandler::purchaseItemByIndex(5); },
     {"PlatformHandler.purchaseItemByIndex", "5"}},
    {"isShowStore", [] { PlatformHandler::isShowStore(); }, {"PlatformHandler.isShowStore"}},
    {"getChannelId", [] { PlatformHandler::getChannelId(); }, {"PlatformHandler.getChannelId"}},
    {"loadInterstitial",
     [] { PlatformHandler::loadInterstitial(); },
     {"PlatformHandler.loadInterstitialByAdShowType", std::to_string(kAdShowType)}},
    {"showInterstitial",
     [] { PlatformHandler::showInterstitial(); },
     {"PlatformHandler.showInterstitialByAdShowType", std::to_string(kAdShowType)}},
    {"loadRewardAd", [] { PlatformHandler::loadRewardAd(); }, {"PlatformHandler.loadRewardAd"}},
    {"showRewardAd", [] { PlatformHandler::showRewardAd(); }, {"PlatformHandler.showRewardAd"}},
    {"showMoreGame",
     [] { PlatformHandler::showMoreGame(); },
     {"WQPlatformHandler.openWebUrl", WQChannelData::kDefaultMoreGameUrl}},
};

class JavaCallTest : public JvmBridgeFixture, public testing::WithParamInterface<JavaCallCase> {};

TEST_P(JavaCallTest, ReachesTheJavaMethodWithItsArguments) {
  // The type is set for every case, but only the two interstitial calls carry it. It has to be in
  // place before the call that reads it.
  useAdShowType(kAdShowType);
  GetParam().gameCall();
  EXPECT_EQ(JavaTestSide::drainCalls(), std::vector<JavaCall>{GetParam().expected});
}

// The names come from the table because GoogleTest allows only letters, digits and underscores in
// them and needs each one to be unique. A new row has to keep to that.
INSTANTIATE_TEST_SUITE_P(EveryBridgeCall, JavaCallTest, testing::ValuesIn(kJavaCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

using JavaAnswersTest = JvmBridgeFixture;

TEST_F(JavaAnswersTest, TextAnswersComeBackAndNullStringsTakeTheirOwnFallbacks) {
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), "2.5.1");
  EXPECT_EQ(PlatformHandler::getChannelId(), "testchannel");
  // A null text from Java is an answer and not a failed call. The version then becomes the empty
  // text, and not the fallback used when the call fails, while the channel falls back to its
  // default name.
  JavaTestSide::setText("appVersion", nullptr);
  JavaTestSide::setText("channelId", nullptr);
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), "");
  EXPECT_EQ(PlatformHandler::getChannelId(), "kestrun");
}

// The Java side goes first whenever a VM is present. The version is the one from Java, and the
// exit view reaches Java and not the installed desktop side.
TEST_F(JavaAnswersTest, WithAVmTheJavaSideAnswersEvenWhenADesktopSideIsInstalled) {
  DesktopPlatform::install();
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), "2.5.1");
  WQPlatformHandler::showExitView();
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"WQPlatformHandler.getAppVersion"},
                                   {"WQPlatformHandler.showExitView"}}));
}

TEST_F(JavaAnswersTest, YesNoAnswersComeBack) {
  EXPECT_TRUE(PlatformHandler::isShowStore());
  EXPECT_TRUE(PlatformHandler::showInterstitial());
  // The flags are turned round because a broken call would also give false. The true answers above
  // prove that the value really comes from Java.
  JavaTestSide::setFlag("storeShown", false);
  JavaTestSide::setFlag("interstitialShown", false);
  EXPECT_FALSE(PlatformHandler::isShowStore());
  EXPECT_FALSE(PlatformHandler::showInterstitial());
}

// JNI's own UTF functions use a modified UTF-8 that writes characters beyond the basic plane as
// two three-byte surrogates. Passing standard UTF-8 through them would damage the coin character,
// so the texts have to cross as UTF-16.
TEST_F(JavaAnswersTest, TextsCrossInBothDirectionsBeyondPlainAscii) {
  const std::string text = "金币 \xF0\x9F\x92\xB0 x100";
  JavaTestSide::setText("appVersion", text.c_str());
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), text);
  WQPlatformHandler::showToast(text);
  // The stray byte arrives as U+FFFD, which is EF BF BD in UTF-8, and the text around it is kept.
  WQPlatformHandler::showToast("broken \xFF byte");
  EXPECT_EQ(JavaTestSide::drainCalls(),
            (std::vector<JavaCall>{{"WQPlatformHandler.getAppVersion"},
                                   {"WQPlatformHandler.showToast", text},
                                   {"WQPlatformHandler.showToast", "broken \xEF\xBF\xBD byte"}}));
}

// A pending Java exception has to be cleared before further JNI calls are made. The second query
// would fail if the first one left its exception behind.
TEST_F(JavaAnswersTest, AThrowingJavaMethodGivesTheFallbackAndTheNextCallStillWorks) {
  JavaTestSide::setFlag("appVersionThrows", true);
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), WQPlatformHandler::kFallbackAppVersion);
  JavaTestSide::setFlag("appVersionThrows", false);
  EXPECT_EQ(WQPlatformHandler::getAppVersion(), "2.5.1");
}

TEST_F(JavaAnswersTest, AMissingClassOrMethodIsNoCallAndNoPendingException) {
  // The argument 7 fits the signature given here, so the call is refused by the method lookup and
  // not by the argument check.
  const BridgeMethod missingMethod{BridgeCall::ShowToast, kWQPlatformHandlerClass, "showToast",
                                   "(I)V"};
  const BridgeMethod missingClass{BridgeCall::ShowExitView, "com/kestrun/hubworks/Gone",
                                  "showExitView", "()V"};
  EXPECT_FALSE(JavaBridge::call(missingMethod, {7}).has_value());
  EXPECT_FALSE(JavaBridge::call(missingClass, {}).has_value());
  // A failed class or method lookup leaves a Java exception pending, which the bridge has to clear
  // even though it reports the failure through an empty result.
  EXPECT_FALSE(JvmEnvironment::env()->ExceptionCheck());
  WQPlatformHandler::showExitView();
  EXPECT_EQ(JavaTestSide::drainCalls(), std::vector<JavaCall>{{"WQPlatformHandler.showExitView"}});
}

// JNI does not check arguments against a signature, and a number read as an object reference can
// bring the VM down. The bridge therefore compares both kind and number first: 42 is no text, and
// an empty list is one argument short.
TEST_F(JavaAnswersTest, ArgumentsThatDoNotFitTheSignatureAreNeverPassed) {
  EXPECT_FALSE(JavaBridge::call(bridgeMethod(BridgeCall::ShowToast), {42}).has_value());
  EXPECT_FALSE(JavaBridge::call(bridgeMethod(BridgeCall::ShowToast), {}).has_value());
  EXPECT_TRUE(JavaTestSide::drainCalls().empty());
}

// A JNIEnv belongs to one thread, and a new std::thread has none until it is attached to the VM.
// The join comes before the drain so that the call is already recorded when the list is read.
TEST_F(JavaAnswersTest, AThreadTheVmDoesNotKnowIsAttachedForItsCall) {
  std::thread worker([] { WQPlatformHandler::showToast("from a worker"); });
  worker.join();
  EXPECT_EQ(JavaTestSide::drainCalls(), std::vector<JavaCall>{toastCall("from a worker")});
}

// A share needs both its text and its link, so either one being empty stops the call. The two
// addresses are refused for their scheme.
TEST_F(JavaAnswersTest, EmptyTextsAndNonWebLinksNeverReachJava) {
  WQPlatformHandler::showCommentDialog("");
  WQPlatformHandler::showShareDialog("Share", "");
  WQPlatformHandler::showShareDialog("", "https://example.com");
  WQPlatformHandler::simpleShareGame("");
  WQPlatformHandler::openWebUrl("javascript:alert(1)");
  WQPlatformHandler::openWebUrl("file:///etc/passwd");
  EXPECT_TRUE(JavaTestSide::drainCalls().empty());
  // The web dialog is still shown, because its message matters without a link. Only the address is
  // replaced by the empty text, and the other arguments pass unchanged.
  WQPlatformHandler::showWebDialog("New version", "intent://evil", false);
  EXPECT_EQ(
      JavaTestSide::drainCalls(),
      (std::vector<JavaCall>{{"WQPlatformHandler.showWebDialog", "New version", "", "false"}}));
}

}  // namespace
