// The data listeners, the audio switch and the rating flag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/GameDataTestEnvironment.h"
#include "data/WQGameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "support/GameDataBuilders.h"

namespace {

// Drives the game data singleton through its listener registry, its sound switch and its rating
// flag. Two recording listeners count their notifications and run an optional hook from inside the
// handler, which lets a test change the registry in the middle of a dispatch. Registering notifies
// the new listener at once, so tests reset their counters or set their hooks after registering.
// The audio tests read the calls recorded by the shared audio engine, so they clear that record
// before the part they measure.
class CountingListener : public WQDataChangeListener {
 public:
  void datachangeHandler() override {
    ++calls;
    if (onChange) onChange();
  }
  int calls = 0;
  std::function<void()> onChange;
};

// A listener that is an engine object, as every listener of the game is.
class EngineListener : public ov::Ref, public WQDataChangeListener {
 public:
  // The flag belongs to the test and must outlive the listener, because the destructor writes
  // through this pointer. It lets a test see the destruction without touching the freed object.
  explicit EngineListener(bool* destroyed) : destroyed_(destroyed) {}
  ~EngineListener() override { *destroyed_ = true; }
  void datachangeHandler() override {
    ++calls;
    if (onChange) onChange(this);
  }
  int calls = 0;
  std::function<void(EngineListener*)> onChange;

 private:
  bool* destroyed_;
};

using WQGameDataTest = GameDataTestEnvironment;

// How many calls the null audio device was asked that mention `word`.
int audioCallsMentioning(const std::string& word) {
  int count = 0;
  // Matches by substring, so a file name finds the recorded call whatever verb or arguments
  // surround it.
  for (const std::string& call : ov::AudioEngine::getInstance()->recordedCalls()) {
    if (call.find(word) != std::string::npos) ++count;
  }
  return count;
}

TEST_F(WQGameDataTest, RegisteringShowsTheDataAtOnce) {
  GameData* data = GameData::getInstance();
  CountingListener listener;
  data->addAListener(&listener);
  EXPECT_EQ(listener.calls, 1);
  data->dataChanged();
  EXPECT_EQ(listener.calls, 2);
  // The listener is a local variable, so it has to leave the registry before the test returns, or
  // a later change would call a dead object.
  data->removeAListener(&listener);
  data->dataChanged();
  EXPECT_EQ(listener.calls, 2);
}

TEST_F(WQGameDataTest, EachRegistrationIsOneCallAndOneRemoval) {
  GameData* data = GameData::getInstance();
  CountingListener listener;
  data->addAListener(&listener);
  data->addAListener(&listener);
  // Each of the two registrations has already made its own call, so the count restarts here to
  // measure the dispatch alone.
  listener.calls = 0;
  data->dataChanged();
  EXPECT_EQ(listener.calls, 2);
  data->removeAListener(&listener);
  data->dataChanged();
  // Two calls from the first dispatch and one from the registration that is left.
  EXPECT_EQ(listener.calls, 3);
  data->removeAListener(&listener);
}

TEST_F(WQGameDataTest, RemovingAnUnknownListenerKeepsTheOthersInOrder) {
  GameData* data = GameData::getInstance();
  std::vector<int> order;
  CountingListener first, second, stranger;
  first.onChange = [&] { order.push_back(1); };
  second.onChange = [&] { order.push_back(2); };
  data->addAListener(&first);
  data->addAListener(&second);
  data->removeAListener(&stranger);
  // Registering ran both hooks once already, which left 1 and 2 in the list.
  order.clear();
  data->addMoney(10);  // notifies
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  data->removeAListener(&first);
  data->removeAListener(&second);
}

TEST_F(WQGameDataTest, DispatchWalksTheListAsItWasWhenTheChangeStarted) {
  GameData* data = GameData::getInstance();
  CountingListener remover, removed, late;
  data->addAListener(&remover);
  data->addAListener(&removed);
  // Set only after both registrations: registering calls the handler at once, and the hook would
  // otherwise change the list before the dispatch under test.
  remover.onChange = [&] {
    data->removeAListener(&removed);
    data->addAListener(&late);
  };
  removed.calls = 0;
  data->dataChanged();
  EXPECT_EQ(removed.calls, 1);  // still in the list when the change began
  EXPECT_EQ(late.calls, 1);     // only its registration call, not this dispatch
  data->removeAListener(&remover);
  data->removeAListener(&late);
}

TEST_F(WQGameDataTest, RegistryHoldsOneReferencePerRegistration) {
  GameData* data = GameData::getInstance();
  bool destroyed = false;
  auto* listener = new EngineListener(&destroyed);
  data->addAListener(listener);
  data->addAListener(listener);
  // One reference from the creation with new and one for each of the two registrations.
  EXPECT_EQ(listener->getReferenceCount(), 3u);
  data->removeAListener(listener);
  EXPECT_EQ(listener->getReferenceCount(), 2u);
  // Gives up the creator's reference. The remaining registration keeps the object alive until the
  // next line removes it, and that removal destroys it.
  listener->release();
  data->removeAListener(listener);
  EXPECT_TRUE(destroyed);
}

TEST_F(WQGameDataTest, ListenerRemovingItselfLivesUntilItsHandlerReturns) {
  GameData* data = GameData::getInstance();
  bool destroyed = false;
  auto* listener = new EngineListener(&destroyed);
  data->addAListener(listener);
  listener->release();  // only the registry holds it now
  bool aliveAfterRemoval = false;
  // Installed after registering, since the immediate call would otherwise remove the listener
  // before the dispatch. The removal drops the registry's last reference, so the dispatch itself
  // has to keep the object alive until the handler is back.
  listener->onChange = [&](EngineListener* self) {
    data->removeAListener(self);
    aliveAfterRemoval = !destroyed;
    self->calls += 100;  // touches the object after its registration has gone
  };
  data->dataChanged();
  EXPECT_TRUE(aliveAfterRemoval);
  // The reference that protected the handler is gone once the dispatch is over, so nothing leaks.
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(data->listeners.empty());
}

TEST_F(WQGameDataTest, AudioSwitchGatesEffectsAndMusic) {
  provideSounds({"button.wav", "menu_bg.mp3", "game_background.mp3"});
  GameData* data = GameData::getInstance();
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  audio->stopBackgroundMusic();
  audio->clearRecordedCalls();

  data->playSoundEffect("button.wav");
  // Once, unlooped, at the device's default pitch, pan and gain.
  EXPECT_EQ(audio->recordedCalls(), std::vector<std::string>{"playEffect button.wav"});
  data->playSoundBG("menu_bg.mp3");
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());

  ovtest::setSoundOn(false);
  audio->clearRecordedCalls();
  data->playSoundEffect("button.wav");
  EXPECT_EQ(audioCallsMentioning("button.wav"), 0);
  data->playSoundBG("game_background.mp3");
  // The menu track was playing before the switch went off, so it must have stopped and the new
  // track must not have taken its place.
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audioCallsMentioning("game_background.mp3"), 0);
}

TEST_F(WQGameDataTest, SetMusicPicksTheTrackOfTheScreen) {
  provideSounds({"menu_bg.mp3", "game_background.mp3"});
  GameData* data = GameData::getInstance();
  ov::AudioEngine* audio = ov::AudioEngine::getInstance();
  audio->clearRecordedCalls();
  data->setMusic(true, true);
  // The record is not cleared between the calls of setMusic. The counts stay separate because each
  // one looks for a different file name.
  EXPECT_EQ(audioCallsMentioning("game_background.mp3"), 1);
  data->setMusic(true, false);
  EXPECT_EQ(audioCallsMentioning("menu_bg.mp3"), 1);
  data->setMusic(false, false);
  EXPECT_FALSE(data->soundOn);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(WQGameDataTest, RatingIsRememberedAcrossStarts) {
  GameData::getInstance();
  // The first restart gives the instance that records the rating. The second gives a new one,
  // which can know of it only from what was stored.
  restart()->ratedGame();
  EXPECT_TRUE(restart()->rated);
}

}  // namespace
