// The prop buttons: each prop's effect, how long it lasts and how its end takes it back; the
// stock that lights or dims a button; taps that never reach the play field.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "game/bars/LevelBarsFixture.h"
#include "game/bars/PropButton.h"
#include "support/GameDataBuilders.h"

namespace {

// Places a single prop button at a fixed point of an empty scene, taps it and follows what it does
// to the shared game data: the stock, the prop's effect and the notifications sent. Stepped frames
// then run the countdown to just before and just after its end, where the effect should be taken
// back. No top or bottom bar is present, so what the tests see comes from the button alone. The
// stock of a prop starts at four unless a test sets it.
constexpr ov::Vec2 kButtonPlace{300.0f, 300.0f};

// Counts the game-data notifications.
class ChangeCounter : public ov::Ref, public WQDataChangeListener {
 public:
  void datachangeHandler() override { ++changes; }
  int changes = 0;
};

class PropButtonTest : public barstest::LevelBarsFixture {
 protected:
  // Enters a single-player level first, so the sheets with the icon's frames are loaded before the
  // button picks its pictures. Returns null after a recorded failure, so callers check the result
  // before going on.
  PropButton* makeButton(int propIndex) {
    ov::Scene* scene = enterLevel();
    PropButton* button = PropButton::create();
    EXPECT_NE(button, nullptr);
    if (button == nullptr) return nullptr;
    button->setPropIndex(propIndex);
    button->setPosition(kButtonPlace);
    scene->addChild(button);
    return button;
  }
  // A touch on the icon's edge still counts; one just outside it does not.
  static ov::Vec2 insideEdge(const PropButton* button) {
    // Worked out from the button's own size: an icon 100 points wide would reach x 350, giving 349
    // here and 352 in outside().
    return kButtonPlace + ov::Vec2(0.5f * button->getButtonSize().width - 1.0f, 0.0f);
  }
  static ov::Vec2 outside(const PropButton* button) {
    return kButtonPlace + ov::Vec2(0.5f * button->getButtonSize().width + 2.0f, 0.0f);
  }
};

// What one prop is expected to do, from the tap to the end of its countdown.
struct PropCase {
  const char* name;
  int propIndex;
  // Seconds; 0 is a prop that acts at once and has no countdown to wait for.
  float duration;
  // Calls each listener gets at the tap, and below at the end. They are checked as a running
  // total, so Power must reach 1 and then 2.
  int notificationsOnUse;
  int notificationsAtEnd;
  std::function<bool(const GameData&)> applied;
  // Tested after the countdown. It may equal applied for a prop whose effect the button does not
  // take back.
  std::function<bool(const GameData&)> undone;
};

void PrintTo(const PropCase& c, std::ostream* out) {
  *out << c.name;
}

class PropEffectTest : public PropButtonTest, public ::testing::WithParamInterface<PropCase> {};

TEST_P(PropEffectTest, TapUsesOnePropAppliesItForItsDurationThenTakesItBack) {
  const PropCase& c = GetParam();
  GameData* data = GameData::getInstance();
  GameScene::getInstance();
  PropButton* button = makeButton(c.propIndex);
  ASSERT_NE(button, nullptr);
  data->heldItemCount = 1;  // the bomb needs a load to blow up
  data->dataChanged();
  ASSERT_FALSE(button->isDisabled());
  ov::RefPtr<ChangeCounter> counter(new ChangeCounter);
  // Gives up the reference held since creation, which leaves the RefPtr as the sole owner.
  counter->release();
  data->addAListener(counter.get());
  // Cleared after registration, so only notifications caused by the tap and the countdown are
  // counted.
  counter->changes = 0;

  tap(insideEdge(button));
  EXPECT_EQ(data->propCount[c.propIndex], 3u);
  EXPECT_EQ(button->getCountLabel()->getString(), "3");
  // Holds even for a prop of zero length, because the end comes with a later frame and not inside
  // the tap.
  EXPECT_TRUE(button->isActive());
  EXPECT_TRUE(button->getOverlay()->isVisible());
  EXPECT_TRUE(c.applied(*data));
  EXPECT_EQ(counter->changes, c.notificationsOnUse);

  const int frames = static_cast<int>(c.duration * 60.0f);
  if (frames > 1) {
    // For ten seconds this stops at frame 599 of 600 with the effect still on; the two steps below
    // reach 601. Props of zero length skip this part and end within those two steps.
    steps(frames - 1);
    EXPECT_TRUE(button->isActive());
    EXPECT_TRUE(c.applied(*data));
  }
  steps(2);
  EXPECT_FALSE(button->isActive());
  EXPECT_FALSE(button->getOverlay()->isVisible());
  EXPECT_TRUE(c.undone(*data));
  EXPECT_EQ(counter->changes, c.notificationsOnUse + c.notificationsAtEnd);
  // The game data is a singleton that outlives this test, so the counter is taken off its list
  // before it goes.
  data->removeAListener(counter.get());
}

// The clock's two checks are the same: it only hands over five seconds, and the top bar that would
// take them is not in this scene. The bomb changes none of the values looked at here, so its
// checks pass for any data and the stock, overlay and notification counts do the testing.
INSTANTIATE_TEST_SUITE_P(
    EveryProp, PropEffectTest,
    ::testing::Values(PropCase{"Power", PROP_POWER, 10.0f, 1, 1,
                               [](const GameData& d) { return d.powerRate == 2.0f; },
                               [](const GameData& d) { return d.powerRate == 1.0f; }},
                      PropCase{"Clock", PROP_CLOCK, 0.0f, 1, 0,
                               [](const GameData& d) { return d.extraTime == 5u; },
                               [](const GameData& d) { return d.extraTime == 5u; }},
                      PropCase{"Luck", PROP_LUCK, 10.0f, 1, 0,
                               [](const GameData& d) { return d.luckyBag; },
                               [](const GameData& d) { return !d.luckyBag; }},
                      // Payments read the rate as they happen, so nobody is told.
                      PropCase{"Jewel", PROP_JEWEL, 15.0f, 0, 0,
                               [](const GameData& d) { return d.valueRate == 2.0f; },
                               [](const GameData& d) { return d.valueRate == 1.0f; }},
                      PropCase{"Bomb", PROP_BOMB, 0.0f, 0, 0, [](const GameData&) { return true; },
                               [](const GameData&) { return true; }}),
    [](const ::testing::TestParamInfo<PropCase>& info) { return info.param.name; });

TEST_F(PropButtonTest, RunningPropIgnoresTapsWhateverItsStock) {
  PropButton* button = makeButton(PROP_POWER);
  ASSERT_NE(button, nullptr);
  tap(kButtonPlace);
  seconds(5.0f);
  tap(kButtonPlace);
  GameData* data = GameData::getInstance();
  EXPECT_EQ(data->propCount[PROP_POWER], 3u);
  EXPECT_EQ(data->powerRate, 2.0f);
  // 10.1 seconds after the first tap the prop is over, so the ignored tap at five seconds neither
  // spent stock nor restarted the countdown. The next tap works again and takes the stock from 3
  // to 2.
  seconds(5.1f);
  EXPECT_EQ(data->powerRate, 1.0f);
  tap(kButtonPlace);
  EXPECT_EQ(data->propCount[PROP_POWER], 2u);
  EXPECT_EQ(data->powerRate, 2.0f);
}

TEST_F(PropButtonTest, EmptyStockDimsTheButtonAndANewStockLightsItAgain) {
  GameData* data = GameData::getInstance();
  // Set before the button is made, so it has to come up dimmed without any data change.
  ovtest::setPropStock(PROP_LUCK, 0);
  PropButton* button = makeButton(PROP_LUCK);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isDisabled());
  EXPECT_TRUE(shows(button->getIcon(), "btn_prop_luck_dis.png"));
  EXPECT_TRUE(shows(button->getCountBg(), "prop_count_bg_dis.png"));
  EXPECT_EQ(button->getCountLabel()->getString(), "0");
  tap(kButtonPlace);
  EXPECT_FALSE(button->isActive());
  EXPECT_FALSE(data->luckyBag);

  // Bought in the store between levels; the next level's reset shows it.
  ovtest::setPropStock(PROP_LUCK, 2);
  button->reset();
  EXPECT_FALSE(button->isDisabled());
  EXPECT_TRUE(shows(button->getIcon(), "btn_prop_luck_nor.png"));
  EXPECT_TRUE(shows(button->getCountBg(), "prop_count_bg_nor.png"));
  EXPECT_EQ(button->getCountLabel()->getString(), "2");
}

TEST_F(PropButtonTest, BombLightsUpExactlyWhileAHookHoldsSomething) {
  GameData* data = GameData::getInstance();
  PropButton* button = makeButton(PROP_BOMB);
  ASSERT_NE(button, nullptr);
  // Dimmed although four bombs are in stock: this prop also needs something on a hook.
  EXPECT_TRUE(button->isDisabled());
  data->heldItemCount = 1;
  data->dataChanged();
  EXPECT_FALSE(button->isDisabled());
  EXPECT_TRUE(shows(button->getIcon(), "btn_prop_bomb_nor.png"));
  data->heldItemCount = 0;
  data->dataChanged();
  EXPECT_TRUE(button->isDisabled());
  tap(kButtonPlace);
  EXPECT_EQ(data->propCount[PROP_BOMB], 4u);
}

TEST_F(PropButtonTest, TapsOnTheButtonNeverReachThePlayFieldAndOthersAlwaysDo) {
  PropButton* button = makeButton(PROP_JEWEL);
  ASSERT_NE(button, nullptr);
  int fieldTaps = 0;
  auto* field = ov::EventListenerTouchAllAtOnce::create();
  field->onTouchesBegan = [&](const std::vector<ov::Touch*>&, ov::Event*) { ++fieldTaps; };
  // The listener belongs to the scene that holds the button, so a touch counts as a field tap only
  // when the button lets it pass.
  ov::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
      field, runningScene());

  tap(kButtonPlace);
  EXPECT_EQ(fieldTaps, 0);
  EXPECT_TRUE(button->isActive());
  tap(outside(button));
  EXPECT_EQ(fieldTaps, 1);
}

TEST_F(PropButtonTest, TouchThatEndsOffTheButtonUsesNothing) {
  PropButton* button = makeButton(PROP_JEWEL);
  ASSERT_NE(button, nullptr);
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  // Sent as separate phases because tap() lifts the finger where it came down. The touch starts on
  // the button, so it is the place of release that cancels the use.
  dispatcher->touchBegan(1, kButtonPlace);
  dispatcher->touchMoved(1, outside(button));
  dispatcher->touchEnded(1, outside(button));
  EXPECT_FALSE(button->isActive());
  EXPECT_EQ(GameData::getInstance()->propCount[PROP_JEWEL], 4u);
}

TEST_F(PropButtonTest, ResetStopsTheCountdownWithoutTakingThePropBack) {
  PropButton* button = makeButton(PROP_POWER);
  ASSERT_NE(button, nullptr);
  tap(kButtonPlace);
  steps(60);
  button->reset();
  EXPECT_FALSE(button->isActive());
  EXPECT_FALSE(button->getOverlay()->isVisible());
  // One second had run before the reset, so 12 more go well past the ten-second end. The rate
  // stays doubled because the step that would take it back was stopped with the countdown.
  seconds(12.0f);
  // The level reset of the game data, not the button, restores the rate.
  EXPECT_EQ(GameData::getInstance()->powerRate, 2.0f);
}

TEST_F(PropButtonTest, PausedButtonHoldsItsCountdownOnce) {
  PropButton* button = makeButton(PROP_LUCK);
  ASSERT_NE(button, nullptr);
  tap(kButtonPlace);
  seconds(2.0f);
  button->pause();
  // Pauses do not add up: one resume is enough after two of them.
  button->pause();
  seconds(20.0f);
  EXPECT_TRUE(button->isActive());
  button->resume();
  EXPECT_FALSE(button->isButtonPaused());
  // 2 + 7.9 makes 9.9 of the ten seconds, with the 20 paused ones left out; the last 0.2 passes
  // the end.
  seconds(7.9f);
  EXPECT_TRUE(GameData::getInstance()->luckyBag);
  seconds(0.2f);
  EXPECT_FALSE(GameData::getInstance()->luckyBag);
}

}  // namespace
