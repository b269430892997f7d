// The launch and the two lifecycle moments: the start-up screen hands over to the menu on time,
// the background saves the game and silences it, and the foreground obeys the audio switch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/MenuScene.h"
#include "app/SplashScene.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ProgressTimer.h"
#include "support/DataFixture.h"
#include "support/GameDataBuilders.h"

namespace {

// Drives an AppDelegate by hand through launch, background and foreground, and reads the outcome
// from the engine's singletons: the director's running scene, the audio engine's recorded calls
// and the configuration manager. Tests of the screens call launch() first, since the first scene
// is on stage only after a step. Time is counted in frames, so the step that launch() makes
// belongs to each total. The audio switch is covered by a parameterized fixture built on the same
// delegate.
class AppDelegateTest : public ovtest::DataFixture {
 protected:
  // Launches and applies the first scene change: the start-up screen is shown after this.
  void launch() {
    // A failed ASSERT returns from this helper only: the calling test is marked as failed but its
    // body runs on.
    ASSERT_TRUE(delegate_.applicationDidFinishLaunching());
    steps(1);
  }
  AppDelegate delegate_;
};

TEST_F(AppDelegateTest, LaunchShowsTheStartUpScreenWithTheGamesGeometry) {
  launch();
  EXPECT_NE(dynamic_cast<SplashScene*>(runningScene()), nullptr);
  const ov::Director* director = ov::Director::getInstance();
  EXPECT_EQ(director->getWinSize().width, 1136.0f);
  EXPECT_EQ(director->getWinSize().height, 640.0f);
  EXPECT_FALSE(director->isDisplayStats());
}

TEST_F(AppDelegateTest, StartUpScreenGivesWayToTheMenuOneAndAHalfSecondsAfterItIsShown) {
  launch();
  // The start-up screen is on stage for 90 frames of 1/60 s; the menu comes with the 91st.
  steps(88);
  // Frame 89, counting the one step that launch() made.
  EXPECT_NE(dynamic_cast<SplashScene*>(runningScene()), nullptr);
  steps(1);
  // Frame 90 is the last of the 1.5 s, so the start-up screen must still be there.
  EXPECT_NE(dynamic_cast<SplashScene*>(runningScene()), nullptr);
  steps(1);
  EXPECT_NE(dynamic_cast<MenuScene*>(runningScene()), nullptr);
  // A stack of one shows that the menu replaced the start-up screen and was not pushed over it.
  EXPECT_EQ(ov::Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(AppDelegateTest, StartUpLogoIsUncoveredFromItsLeftEdgeToItsRight) {
  launch();
  ov::ProgressTimer* reveal = nullptr;
  // The timer sits two levels down, as a child of one of the scene's layers. Should there be
  // several, the last one found is kept.
  for (ov::Node* layer : runningScene()->getChildren()) {
    for (ov::Node* child : layer->getChildren()) {
      if (auto* timer = dynamic_cast<ov::ProgressTimer*>(child)) reveal = timer;
    }
  }
  ASSERT_NE(reveal, nullptr);
  EXPECT_EQ(reveal->getType(), ov::ProgressTimer::Type::Bar);
  // The bar grows from x = 0, and the change rate of (1, 0) lets it grow in width only, which
  // together give left to right.
  EXPECT_EQ(reveal->getMidpoint(), ov::Vec2(0.0f, 0.0f));
  EXPECT_EQ(reveal->getBarChangeRate(), ov::Vec2(1.0f, 0.0f));
  // The centre of the 1136 by 640 screen.
  EXPECT_EQ(reveal->getPosition(), ov::Vec2(568.0f, 320.0f));
  // With launch()'s step this makes 45 of the 90 frames, hence 50 percent below.
  steps(44);  // 0.75 s shown
  EXPECT_NEAR(reveal->getPercentage(), 50.0f, 0.01f);
}

TEST_F(AppDelegateTest, StartUpScreenWaitsWhileTheGameIsInTheBackground) {
  launch();
  steps(30);
  delegate_.applicationDidEnterBackground();
  // These 300 frames must not count: 1 + 30 before the pause and 59 after it make 90, and the next
  // one brings the menu.
  steps(300);
  delegate_.applicationWillEnterForeground();
  steps(59);
  EXPECT_NE(dynamic_cast<SplashScene*>(runningScene()), nullptr);
  steps(1);
  EXPECT_NE(dynamic_cast<MenuScene*>(runningScene()), nullptr);
}

TEST_F(AppDelegateTest, WithoutAConfigurationServerNothingIsAskedFor) {
  launch();
  EXPECT_EQ(WQConfigManager::getInstance()->getConfigUrl(), "");
  EXPECT_FALSE(WQConfigManager::getInstance()->getIsRequesting());
}

TEST_F(AppDelegateTest, HandsTheConfigurationManagerTheDocumentOnTheConfiguredServer) {
  // The client is given a pointer to the director's queue, so the test has to take it back before
  // it ends.
  ov::HttpClient::setMainThreadQueue(&ov::Director::getInstance()->getTaskQueue());
  // The server is a constructor argument, so this test needs a delegate of its own. The loopback
  // host keeps any request on this machine.
  AppDelegate delegate("http://127.0.0.1:1/");
  ASSERT_TRUE(delegate.applicationDidFinishLaunching());
  EXPECT_EQ(WQConfigManager::getInstance()->getConfigUrl(),
            "http://127.0.0.1:1/app/orevault/orevault.json");
  // The queue pointer is cleared last, once the client that was given it is gone.
  WQConfigManager::releaseInstance();
  ov::HttpClient::destroyInstance();
  ov::HttpClient::setMainThreadQueue(nullptr);
}

TEST_F(AppDelegateTest, BackgroundSavesTheGameDataEveryTimeAlsoOnTheStartUpScreen) {
  launch();
  // Two different amounts, because a save that worked only the first time would still read 777 in
  // the second round.
  for (int money : {777, 778}) {
    ovtest::setGold(money);
    delegate_.applicationDidEnterBackground();
    EXPECT_EQ(restartGameData()->money.getValue(), static_cast<unsigned>(money));
    delegate_.applicationWillEnterForeground();
  }
  EXPECT_NE(dynamic_cast<SplashScene*>(runningScene()), nullptr);
}

TEST_F(AppDelegateTest, BackgroundPausesTheEngineTheMusicAndTheEffects) {
  launch();
  // Drops whatever the launch recorded, so the list below holds the background's calls alone.
  ov::AudioEngine::getInstance()->clearRecordedCalls();
  delegate_.applicationDidEnterBackground();
  EXPECT_TRUE(ov::Director::getInstance()->isPaused());
  // The comparison covers order and completeness: music first, then effects, and no further call.
  EXPECT_EQ(audioCalls(), (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects"}));
}

// One position of the audio switch, with the exact calls the return to the foreground must record
// and whether music plays afterwards.
struct ForegroundCase {
  bool soundOn;
  std::vector<std::string> calls;
  bool musicPlaying;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter in its
// messages.
void PrintTo(const ForegroundCase& c, std::ostream* out) {
  *out << (c.soundOn ? "sound on" : "sound off");
}

class ForegroundTest : public AppDelegateTest,
                       public ::testing::WithParamInterface<ForegroundCase> {};

TEST_P(ForegroundTest, ResumesTheEngineAndTheAudioOnlyWhenTheSwitchIsOn) {
  launch();
  ovtest::setSoundOn(GetParam().soundOn);
  // Started directly on the engine, whatever the switch says, so that both cases have music to
  // pause.
  ov::AudioEngine::getInstance()->playBackgroundMusic("menu_bg.mp3");
  ASSERT_TRUE(ov::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  delegate_.applicationDidEnterBackground();
  EXPECT_FALSE(ov::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  ov::AudioEngine::getInstance()->clearRecordedCalls();
  delegate_.applicationWillEnterForeground();
  // The engine itself resumes in both cases; the switch decides about the audio alone.
  EXPECT_FALSE(ov::Director::getInstance()->isPaused());
  EXPECT_EQ(audioCalls(), GetParam().calls);
  EXPECT_EQ(ov::AudioEngine::getInstance()->isBackgroundMusicPlaying(), GetParam().musicPlaying);
}

INSTANTIATE_TEST_SUITE_P(
    AudioSwitch, ForegroundTest,
    ::testing::Values(ForegroundCase{false, {}, false},
                      ForegroundCase{true, {"resumeBackgroundMusic", "resumeAllEffects"}, true}),
    [](const auto& info) { return std::string(info.param.soundOn ? "SoundOn" : "SoundOff"); });

}  // namespace
