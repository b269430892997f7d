// SDL input becomes the engine's touches and keys, in world points.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/DispatcherSink.h"
#include "engine/platform/InputTranslator.h"
#include "engine/scene/Director.h"
#include "support/ServiceReset.h"

namespace {

// Feeds hand-made SDL events to an InputTranslator and checks which keys and touches come out. The
// key tables are asked directly; touches go the whole way, through DispatcherSink and the
// director's dispatcher to a listener that writes each one down as text. The tests compare those
// lines, so order, touch id and world point are checked together.
TEST(InputTranslatorTest, MapsDesktopKeysToTheGamesKeys) {
  const std::pair<SDL_Keycode, ov::KeyCode> cases[] = {
      {SDLK_ESCAPE, ov::KeyCode::Back},   {SDLK_BACKSPACE, ov::KeyCode::Backspace},
      {SDLK_RETURN, ov::KeyCode::Enter},  {SDLK_SPACE, ov::KeyCode::Space},
      {SDLK_a, ov::KeyCode::A},           {SDLK_z, ov::KeyCode::Z},
      {SDLK_7, ov::KeyCode::Num7},        {SDLK_F12, ov::KeyCode::F12},
      {SDLK_CAPSLOCK, ov::KeyCode::None},
  };
  for (const auto& [sdl, key] : cases) {
    EXPECT_EQ(ov::InputTranslator::keyFor(sdl), key) << SDL_GetKeyName(sdl);
  }
}

TEST(InputTranslatorTest, MapsControllerButtonsToKeys) {
  EXPECT_EQ(ov::InputTranslator::keyForControllerButton(SDL_CONTROLLER_BUTTON_B),
            ov::KeyCode::Back);
  EXPECT_EQ(ov::InputTranslator::keyForControllerButton(SDL_CONTROLLER_BUTTON_A),
            ov::KeyCode::Enter);
  EXPECT_EQ(ov::InputTranslator::keyForControllerButton(SDL_CONTROLLER_BUTTON_LEFTSTICK),
            ov::KeyCode::None);
}

// A director whose window is half the design size, with a listener recording every touch.
class InputTranslatorTouchTest : public ::testing::Test {
 protected:
  // The design area is 1136x640, so one window pixel is two world points and a position passed on
  // unscaled would show.
  void SetUp() override {
    director_ = ov::Director::getInstance();
    director_->setFrameSize(568, 320);
    auto* listener = ov::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](ov::Touch* t, ov::Event*) { return record("began", t); };
    listener->onTouchMoved = [this](ov::Touch* t, ov::Event*) { record("moved", t); };
    listener->onTouchEnded = [this](ov::Touch* t, ov::Event*) { record("ended", t); };
    listener->onTouchCancelled = [this](ov::Touch* t, ov::Event*) { record("cancelled", t); };
    director_->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
  }
  void TearDown() override { ovtest::resetServices(); }

  // Writes "phase id x,y" with the coordinates cut to whole points. The true result serves
  // onTouchBegan, where it claims the touch so that its later phases are recorded too.
  bool record(const char* what, const ov::Touch* touch) {
    const ov::Vec2 p = touch->getLocation();
    seen_.push_back(std::string(what) + " " + std::to_string(touch->getId()) + " " +
                    std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    return true;
  }
  // The position sits in a different member of the event union for motion than for buttons, so the
  // type decides which one is filled.
  void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
      event.motion.which = which;
    } else {
      event.button.x = x;
      event.button.y = y;
      event.button.button = button;
      event.button.which = which;
    }
    // True is expected even for mouse events that give no touch, such as a right click; only the
    // recorded lines tell whether a touch came out.
    EXPECT_TRUE(translator_.handle(event, *director_, sink()));
  }
  // SDL gives finger positions as fractions of the window, with y running down: 0.25 across is
  // world x 284 of 1136, and y 0.0 is the top, world y 640.
  void finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    EXPECT_TRUE(translator_.handle(event, *director_, sink()));
  }

  ov::Director* director_ = nullptr;
  ov::DispatcherSink& sink() {
    // Made at first use, because director_ is null until SetUp has run; the same sink then serves
    // the rest of the test.
    if (!sink_) sink_.emplace(*director_->getEventDispatcher());
    return *sink_;
  }

  ov::InputTranslator translator_;
  std::optional<ov::DispatcherSink> sink_;
  std::vector<std::string> seen_;
};

TEST_F(InputTranslatorTouchTest, TheLeftMouseButtonIsTouchZeroInWorldPoints) {
  mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
  mouse(SDL_MOUSEBUTTONDOWN, 100, 300);
  mouse(SDL_MOUSEMOTION, 200, 160);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a finger
  mouse(SDL_MOUSEBUTTONUP, 200, 0);
  // World y runs up: the press at (100, 300) becomes x 100 * 2 = 200 and y 640 - 300 * 2 = 40.
  EXPECT_EQ(seen_,
            (std::vector<std::string>{"began 0 200,40", "moved 0 400,320", "ended 0 400,640"}));
}

// Id 0 is the mouse's, so fingers start at 1. SDL's 9001 gets 1 and 42 gets 2; once 9001 lifts,
// its 1 is free again and finger 7 takes it while 2 is still down.
TEST_F(InputTranslatorTouchTest, FingersGetSmallIdsOfTheirOwnWhileDown) {
  finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 42, 0.25f, 0.0f);
  finger(SDL_FINGERUP, 9001, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 7, 1.0f, 1.0f);
  EXPECT_EQ(seen_, (std::vector<std::string>{"began 1 568,320", "began 2 284,640",
                                             "ended 1 568,320", "began 1 1136,0"}));
}

// A touch is cancelled at its last known place: finger 5 at 284,320, where it moved, not at
// 568,320, where it began.
TEST_F(InputTranslatorTouchTest, LosingTheFocusCancelsEveryTouchThatIsDown) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 300);
  finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  finger(SDL_FINGERMOTION, 5, 0.25f, 0.5f);
  translator_.cancelTouches(sink());
  mouse(SDL_MOUSEBUTTONUP, 100, 300);  // the release after coming back is not a second end
  EXPECT_EQ(seen_, (std::vector<std::string>{"began 0 200,40", "began 1 568,320", "moved 1 284,320",
                                             "cancelled 0 200,40", "cancelled 1 284,320"}));
}

TEST_F(InputTranslatorTouchTest, WindowEventsAreNotInput) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(translator_.handle(event, *director_, sink()));
}

}  // namespace
