// Which key of which device taps for which player, in each kind of mode.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/EventKeyboard.h"
#include "game/input/LevelKeys.h"

namespace {

using ov::KeyCode;

constexpr int kKeyboard = ov::EventKeyboard::kKeyboard;
constexpr int kSingle = 0, kCoop = 1, kContest = 2;

TEST(LevelKeysTest, KeysAndControllerButtonsTapForTheirPlayer) {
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

TEST(LevelKeysTest, NoTapLandsWhileNoLevelRuns) {
  EXPECT_EQ(LevelKeys::tapPoint(0), std::nullopt);
}

}  // namespace
