// Game controllers plugged in and out while the game runs, made as SDL virtual joysticks: each
// takes the lowest free player slot, and its buttons arrive as keys of that slot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/InputScript.h"
#include "engine/platform/InputSink.h"
#include "engine/platform/InputTranslator.h"
#include "engine/platform/VirtualPads.h"
#include "engine/scene/Director.h"
#include "support/ServiceReset.h"

namespace {

using Pad = ov::ScriptCommand::PadAction;

// Keeps the keys it is given as "device key pressed|released".
struct KeySink : ov::InputSink {
  void touchBegan(int, ov::Vec2) override {}
  void touchMoved(int, ov::Vec2) override {}
  void touchEnded(int, ov::Vec2) override {}
  void touchCancelled(int, ov::Vec2) override {}
  void keyChanged(ov::KeyCode key, int device, bool pressed) override {
    keys.push_back(ov::InputScript::deviceName(device) + " " + ov::InputScript::keyName(key) +
                   (pressed ? " pressed" : " released"));
  }
  std::vector<std::string> keys;
};

class ControllerHotPlugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS), 0) << SDL_GetError();
  }
  void TearDown() override {
    pads_.reset();
    translator_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
    ovtest::resetServices();
  }

  // Hands every waiting SDL event to the translator.
  void pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) translator_->handle(event, *ov::Director::getInstance(), sink_);
  }
  // A press and a release of the button, each delivered.
  void tap(int pad, Pad button) {
    pads_->setButton(pad, button, true);
    pump();
    pads_->setButton(pad, button, false);
    pump();
  }

  std::optional<ov::VirtualPads> pads_{std::in_place};
  std::optional<ov::InputTranslator> translator_{std::in_place};
  KeySink sink_;
};

TEST_F(ControllerHotPlugTest, TheFirstControllerIsTheLeftPlayerAndTheSecondTheRight) {
  ASSERT_TRUE(pads_->connect(1));
  pump();
  ASSERT_TRUE(pads_->connect(2));
  pump();
  tap(2, Pad::A);
  tap(1, Pad::A);
  tap(1, Pad::B);
  tap(2, Pad::Start);
  tap(1, Pad::Back);
  tap(2, Pad::Up);
  const std::vector<std::string> expected = {
      "pad2 enter pressed", "pad2 enter released", "pad1 enter pressed", "pad1 enter released",
      "pad1 back pressed",  "pad1 back released",  "pad2 pause pressed", "pad2 pause released",
      "pad1 back pressed",  "pad1 back released",  "pad2 up pressed",    "pad2 up released",
  };
  EXPECT_EQ(sink_.keys, expected);
}

TEST_F(ControllerHotPlugTest, AControllerPluggedInLaterTakesTheSlotThatWasFreed) {
  ASSERT_TRUE(pads_->connect(1));
  pump();
  ASSERT_TRUE(pads_->connect(2));
  pump();
  pads_->disconnect(1);
  pump();
  tap(2, Pad::A);
  ASSERT_TRUE(pads_->connect(3));
  pump();
  tap(3, Pad::A);
  const std::vector<std::string> expected = {"pad2 enter pressed", "pad2 enter released",
                                             "pad1 enter pressed", "pad1 enter released"};
  EXPECT_EQ(sink_.keys, expected);
}

}  // namespace
