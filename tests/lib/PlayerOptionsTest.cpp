// Rebinding a key: refused where two actions would share it at once, where it is reserved, and
// allowed where the two actions never act in the same level.
#include <gtest/gtest.h>

#include <optional>

#include "lib/options/PlayerOptions.h"

namespace {

using ov::KeyCode;

TEST(PlayerOptionsTest, ARebindIsRefusedWhereTheKeyIsTakenOrReserved) {
  const struct {
    KeyAction action;
    KeyCode key;
    bool bound;
    std::optional<KeyAction> holder;
  } cases[] = {
      {KeyAction::Claw, KeyCode::X, true, {}},
      {KeyAction::Claw, KeyCode::Space, true, {}},  // its own key
      {KeyAction::Claw, KeyCode::S, true, {}},      // the two-player left claw's: never together
      {KeyAction::LeftClaw, KeyCode::Down, false, KeyAction::RightClaw},
      {KeyAction::RightClaw, KeyCode::S, false, KeyAction::LeftClaw},
      {KeyAction::Claw, KeyCode::P, false, KeyAction::Pause},
      {KeyAction::Pause, KeyCode::Space, false, KeyAction::Claw},
      {KeyAction::Back, KeyCode::Enter, false, KeyAction::RightClaw},
      {KeyAction::Pause, KeyCode::Backspace, false, KeyAction::Back},
      {KeyAction::Claw, KeyCode::Back, false, {}},  // Escape stays back
      {KeyAction::Pause, KeyCode::M, false, {}},    // the sound switch
      {KeyAction::Claw, KeyCode::None, false, {}},
  };
  for (const auto& c : cases) {
    PlayerOptions options;
    const std::string what = std::to_string(static_cast<int>(c.action)) + " <- " +
                             std::to_string(static_cast<int>(c.key));
    EXPECT_EQ(options.holderOf(c.key, c.action), c.holder) << what;
    EXPECT_EQ(options.rebind(c.action, c.key), c.bound) << what;
    const PlayerOptions::Keys expected =
        c.bound ? PlayerOptions::Keys{c.key} : PlayerOptions::defaultKeys()[std::size_t(c.action)];
    EXPECT_EQ(options.keysOf(c.action), expected) << what;
  }
}

TEST(PlayerOptionsTest, AKeyFreedByARebindMayBeTakenByAnotherAction) {
  PlayerOptions options;
  ASSERT_FALSE(options.rebind(KeyAction::Pause, KeyCode::Enter));
  ASSERT_TRUE(options.rebind(KeyAction::RightClaw, KeyCode::L));
  EXPECT_TRUE(options.rebind(KeyAction::Pause, KeyCode::Enter));
}

}  // namespace
