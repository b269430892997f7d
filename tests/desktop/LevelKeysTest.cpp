// Which key of which device taps for which player, in each kind of mode.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "game/input/LevelKeys.h"
#include "lib/options/CurrentOptions.h"
#include "support/DataFixture.h"

namespace {

using ov::KeyCode;

// Asks LevelKeys two things: which player a key taps for, through the static playerFor, and which
// key a screen hears once a live LevelKeys object has handled it. The bindings are no argument of
// playerFor; they come from CurrentOptions, so a test changes them by filling a PlayerOptions and
// installing it through BoundKeys before it asks. Tests without a BoundKeys run on the default
// bindings.
constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;
constexpr int kSingle = 0, kCoop = 1, kContest = 2;

TEST(LevelKeysTest, KeysAndControllerButtonsTapForTheirPlayer) {
  // An empty player means the key taps for nobody. Devices 1 and 2 are controllers: in single mode
  // both tap for player 0, in the other two modes device 2 taps for player 1. Keyboard Enter, for
  // example, gives nothing in single mode but player 1 in co-op.
  struct Case {
    int mode;
    int device;
    KeyCode key;
    std::optional<int> player;
  };
  const Case cases[] = {
      {kSingle, kKeyboard, KeyCode::Space, 0}, {kSingle, kKeyboard, KeyCode::Down, 0},
      {kSingle, 1, KeyCode::Enter, 0},         {kSingle, 2, KeyCode::Enter, 0},
      {kSingle, kKeyboard, KeyCode::S, {}},    {kSingle, kKeyboard, KeyCode::Enter, {}},
      {kSingle, kKeyboard, KeyCode::Up, {}},   {kSingle, 1, KeyCode::Back, {}},
      {kCoop, kKeyboard, KeyCode::S, 0},       {kCoop, kKeyboard, KeyCode::Space, 0},
      {kCoop, kKeyboard, KeyCode::Down, 1},    {kCoop, kKeyboard, KeyCode::Enter, 1},
      {kCoop, 1, KeyCode::Enter, 0},           {kCoop, 2, KeyCode::Enter, 1},
      {kContest, kKeyboard, KeyCode::S, 0},    {kContest, kKeyboard, KeyCode::Space, 0},
      {kContest, kKeyboard, KeyCode::Down, 1}, {kContest, kKeyboard, KeyCode::Enter, 1},
      {kContest, 1, KeyCode::Enter, 0},        {kContest, 2, KeyCode::Enter, 1},
      {kContest, 1, KeyCode::Down, {}},        {kContest, kKeyboard, KeyCode::P, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelKeys::playerFor(c.mode, c.device, c.key), c.player)
        << "mode " << c.mode << " device " << c.device << " key " << static_cast<int>(c.key);
  }
}

// The player's keys in force for one test.
class BoundKeys {
 public:
  explicit BoundKeys(const PlayerOptions& options) { CurrentOptions::install(options); }
  // Runs even when an ASSERT leaves the test early, so the bindings cannot leak into the next
  // test.
  ~BoundKeys() { CurrentOptions::reset(); }
};

TEST(LevelKeysTest, RebindingMovesAClawToTheNewKeyAndOffTheOldOnes) {
  PlayerOptions options;
  ASSERT_TRUE(options.rebind(KeyAction::Claw, KeyCode::X));
  ASSERT_TRUE(options.rebind(KeyAction::RightClaw, KeyCode::L));
  const BoundKeys bound(options);
  EXPECT_EQ(LevelKeys::playerFor(kSingle, kKeyboard, KeyCode::X), 0);
  // Space and Down both tapped by default; one rebind replaces the action's whole set of keys, not
  // just one of them.
  EXPECT_EQ(LevelKeys::playerFor(kSingle, kKeyboard, KeyCode::Space), std::nullopt);
  EXPECT_EQ(LevelKeys::playerFor(kSingle, kKeyboard, KeyCode::Down), std::nullopt);
  EXPECT_EQ(LevelKeys::playerFor(kCoop, kKeyboard, KeyCode::L), 1);
  EXPECT_EQ(LevelKeys::playerFor(kCoop, kKeyboard, KeyCode::Enter), std::nullopt);
  EXPECT_EQ(LevelKeys::playerFor(kCoop, kKeyboard, KeyCode::S), 0) << "the left claw kept its keys";
  EXPECT_EQ(LevelKeys::playerFor(kCoop, 2, KeyCode::Enter), 1) << "controllers keep their buttons";
}

// Keys that are no back key go on to the level's own rules, which read the game data.
class LevelKeysBackTest : public ovtest::DataFixture {};

TEST_F(LevelKeysBackTest, AKeyBoundToBackIsTheBackKeyAnywhereAndTheOldOneIsItselfAgain) {
  ov::EventDispatcher dispatcher;
  std::vector<std::pair<KeyCode, bool>> heard;
  ov::EventListenerKeyboard* screen = ov::EventListenerKeyboard::create();
  screen->onKeyPressed = [&](KeyCode key, ov::Event*) { heard.emplace_back(key, true); };
  screen->onKeyReleased = [&](KeyCode key, ov::Event*) { heard.emplace_back(key, false); };
  // The screen has to hear after LevelKeys at -20: the lists expected below hold only the
  // translated key, so the original press must be stopped before it gets here.
  dispatcher.addEventListenerWithFixedPriority(screen, 10);
  LevelKeys keys(dispatcher, -20);
  // Returns a copy of heard, so the next call's clear does not touch a result already handed out.
  const auto pressAndRelease = [&](KeyCode key) {
    heard.clear();
    dispatcher.keyPressed(key);
    dispatcher.keyReleased(key);
    return heard;
  };
  using Heard = std::vector<std::pair<KeyCode, bool>>;
  EXPECT_EQ(pressAndRelease(KeyCode::Backspace),
            (Heard{{KeyCode::Back, true}, {KeyCode::Back, false}}));
  PlayerOptions options;
  ASSERT_TRUE(options.rebind(KeyAction::Back, KeyCode::Q));
  // Installed after keys was built, so LevelKeys has to look the binding up when a key arrives,
  // not once in its constructor.
  const BoundKeys bound(options);
  EXPECT_EQ(pressAndRelease(KeyCode::Q), (Heard{{KeyCode::Back, true}, {KeyCode::Back, false}}));
  EXPECT_EQ(pressAndRelease(KeyCode::Backspace),
            (Heard{{KeyCode::Backspace, true}, {KeyCode::Backspace, false}}));
  EXPECT_EQ(pressAndRelease(KeyCode::Back), (Heard{{KeyCode::Back, true}, {KeyCode::Back, false}}))
      << "Escape stays back";
  // The callbacks hold references to heard, which is destroyed before the dispatcher.
  dispatcher.removeEventListener(screen);
}

TEST(LevelKeysTest, NoTapLandsWhileNoLevelRuns) {
  EXPECT_EQ(LevelKeys::tapPoint(0), std::nullopt);
}

}  // namespace
