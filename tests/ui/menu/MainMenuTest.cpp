// The main menu: play and store leave with a click, the music switch flips the audio switch and
// tells the listeners, the bottom row lays out by the channel's switches, and the back key closes
// an open panel before it ever asks the platform to quit.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <ostream>

#include "app/MenuScene.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItemToggle.h"
#include "game/input/LevelKeys.h"
#include "support/CaseNames.h"
#include "support/GameDataBuilders.h"
#include "support/ScreenFixture.h"
#include "ui/WQExitableTags.h"
#include "ui/help/HelpLayer.h"
#include "ui/menu/MenuBottomLayer.h"
#include "ui/menu/MenuMainLayer.h"

namespace {

// The big buttons once they have swung in (fractions of a 1024 x 768 layout).
constexpr ov::Vec2 kPlayButton{1136.0f * 740 / 1024, 640.0f * 400 / 768};
// About (887.5, 208.3) in window points.
constexpr ov::Vec2 kStoreButton{1136.0f * 800 / 1024, 640.0f * 250 / 768};

// The button positions hold only after enter has let the opening movement finish, so tests that
// tap call it first.
class MainMenuTest : public screentest::ScreenFixture {
 protected:
  MenuScene* enter() {
    MenuScene* menu = show<MenuScene>();
    steps(150);  // the row has risen and the buttons have settled
    forgetSounds();
    return menu;
  }
  // The centre of slot k of the bottom row.
  static ov::Vec2 rowSlot(int slot) {
    // The frame is in the cache only once the menu's pictures are loaded, so the slots are asked
    // for after the menu is built.
    ov::SpriteFrame* help =
        ov::SpriteFrameCache::getInstance()->getSpriteFrameByName("btn_help_nor.png");
    const ov::Size size = help ? help->getOriginalSize() : ov::Size();
    // The pitch is cut to whole points. For a picture 90.5 wide it is 92, not 92.5, and slot 2 has
    // its centre at 45.25 + 184 = 229.25.
    const float pitch = static_cast<float>(static_cast<int>(size.width + 2.0f));
    return {size.width / 2 + pitch * static_cast<float>(slot), 0.6f * size.height};
  }
  // Replaces the channel's settings. Call it before enter, so that the row is built from them.
  static void setChannel(const char* json) {
    rapidjson::Document document;
    document.Parse(json);
    WQChannelData::getInstance()->setDataByJsonValue(document);
  }
  // The row's shown buttons by slot, left to right.
  static std::vector<int> shownSlots(MenuScene* menu) {
    std::vector<int> slots;
    MenuBottomLayer* row = layerOf<MenuBottomLayer>(menu);
    // The row's menu is reached through the music switch, which is one of its children.
    ov::Node* items = row->getMusicToggle()->getParent();
    for (ov::Node* item : items->getChildren()) {
      if (!item->isVisible()) continue;
      // Six slots are tried although five at most are expected, so a button too far right is
      // noticed. One within half a point of a slot's centre belongs to it, and two in the same
      // slot give the number twice.
      for (int slot = 0; slot < 6; ++slot) {
        if (std::abs(item->getPositionX() - rowSlot(slot).x) < 0.5f) slots.push_back(slot);
      }
    }
    // Children need not be stored from left to right, so the slots are sorted before they are
    // compared.
    std::sort(slots.begin(), slots.end());
    return slots;
  }
};

TEST_F(MainMenuTest, PlayGoesToModeSelectionAndStoreOpensOverTheMenuEachWithAClick) {
  enter();
  tap(kPlayButton);
  EXPECT_EQ(screens_, std::vector<Screen>{Screen::GameModel});
  tap(kStoreButton);
  EXPECT_EQ(stores_, std::vector<FROM_WHERE_RNTER_STORE>{ENTER_STORE_FROM_MENU});
  EXPECT_EQ(timesPlayed("button.wav"), 2);
}

// Shows the scene without enter, which would forget the sounds of building it.
TEST_F(MainMenuTest, StartsTheMenuMusicWhenBuilt) {
  show<MenuScene>();
  const auto& calls = audioCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "playBackgroundMusic menu_bg.mp3 loop"),
            calls.end());
}

// Starts with the sound off and taps twice, on and off again. The click is played before the
// switch flips, so it is silent on the first tap and heard on the second.
TEST_F(MainMenuTest, TheMusicSwitchFlipsTheAudioSwitchAfterItsClickAndTellsTheListeners) {
  GameData* data = GameData::getInstance();
  ovtest::setSoundOn(false);
  MenuScene* menu = enter();
  ov::MenuItemToggle* music = layerOf<MenuBottomLayer>(menu)->getMusicToggle();
  // Index 1 is the face for sound off and index 0 the one for sound on.
  EXPECT_EQ(music->getSelectedIndex(), 1u);
  struct Counter : WQDataChangeListener {
    void datachangeHandler() override { ++calls; }
    int calls = 0;
  } counter;
  data->addAListener(&counter);
  // Starts from zero after registering, so that only calls caused by the taps are counted.
  counter.calls = 0;

  tap(rowSlot(MenuBottomLayer::kMusicSlot));
  EXPECT_EQ(music->getSelectedIndex(), 0u);
  EXPECT_TRUE(data->soundOn);
  EXPECT_EQ(counter.calls, 1);
  // The click came before the switch, while the sound was still off.
  EXPECT_EQ(timesPlayed("button2.wav"), 0);
  const auto& calls = audioCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "playBackgroundMusic menu_bg.mp3 loop"),
            calls.end());

  tap(rowSlot(MenuBottomLayer::kMusicSlot));
  EXPECT_EQ(music->getSelectedIndex(), 1u);
  EXPECT_FALSE(data->soundOn);
  EXPECT_EQ(counter.calls, 2);
  EXPECT_EQ(timesPlayed("button2.wav"), 1) << "heard before the sound went off";
  // The counter lives on this function's stack, so it must leave the listeners before the test
  // returns.
  data->removeAListener(&counter);
}

// The switch is never tapped here. The key changes the sound setting, and the switch must show the
// new state by itself.
TEST_F(MainMenuTest, TheMusicSwitchFollowsTheSoundKey) {
  GameData* data = GameData::getInstance();
  ovtest::setSoundOn(true);
  ov::MenuItemToggle* music = layerOf<MenuBottomLayer>(enter())->getMusicToggle();
  LevelKeys keys(*ov::Director::getInstance()->getEventDispatcher(), -20);
  EXPECT_TRUE(keys.press(ov::KeyCode::M, ov::EventKeyboard::kKeyboard));
  EXPECT_FALSE(data->soundOn);
  EXPECT_EQ(music->getSelectedIndex(), 1u) << "the music-off face";
  EXPECT_TRUE(keys.press(ov::KeyCode::M, ov::EventKeyboard::kKeyboard));
  EXPECT_EQ(music->getSelectedIndex(), 0u) << "the music-on face";
}

// The channel's settings as JSON, and the slots that should then hold a visible button.
struct RowCase {
  const char* channel;
  std::vector<int> slots;
};

// Names the case by looking for the word true anywhere in the JSON, which works while the text
// holds a single switch.
void PrintTo(const RowCase& c, std::ostream* out) {
  const bool shown = std::string(c.channel).find("true") != std::string::npos;
  *out << (shown ? "more games shown" : "more games hidden");
}

class MainMenuRowTest : public MainMenuTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MainMenuRowTest, ShowsMoreGamesInTheLastSlotOnlyWhereTheChannelAllowsIt) {
  setChannel(GetParam().channel);
  EXPECT_EQ(shownSlots(enter()), GetParam().slots);
}

// Allowing more games adds slot 4 and leaves the other four buttons where they were.
INSTANTIATE_TEST_SUITE_P(
    Channels, MainMenuRowTest,
    ::testing::Values(
        RowCase{R"({"channel_setting": {"is_show_more_game_btn": false}})", {0, 1, 2, 3}},
        RowCase{R"({"channel_setting": {"is_show_more_game_btn": true}})", {0, 1, 2, 3, 4}}),
    ovtest::CaseName());

// The first release closes the help panel and must not reach the platform. With no panel left,
// each further release asks for the exit view, so two releases give two calls.
TEST_F(MainMenuTest, BackKeyClosesTheOpenPanelAndOnlyThenAsksForTheExitView) {
  MenuScene* menu = enter();
  tap(rowSlot(0));
  // Gives the panel time to finish its movement; the same wait follows its closing, before the
  // check that it is gone.
  steps(40);
  ASSERT_NE(dynamic_cast<HelpLayer*>(menu->getChildByTag(EXITABLE_LAYER_TAG)), nullptr);
  releaseBackKey();
  steps(40);
  EXPECT_EQ(menu->getChildByTag(EXITABLE_LAYER_TAG), nullptr);
  EXPECT_EQ(bridgeCallCount(BridgeCall::ShowExitView), 0);
  releaseBackKey();
  releaseBackKey();
  EXPECT_EQ(bridgeCallCount(BridgeCall::ShowExitView), 2);
}

// Taps play and rate, which both work when no panel is open, and expects neither a new screen nor
// a call to the platform.
TEST_F(MainMenuTest, AnOpenPanelBlocksTheMenuBeneathIt) {
  enter();
  tap(rowSlot(1));
  steps(40);
  tap(kPlayButton);
  tap(rowSlot(3));
  EXPECT_TRUE(screens_.empty());
  EXPECT_EQ(bridgeCallCount(BridgeCall::RateAppInStore), 0);
}

// Also shows that slot 3 is the rate button, which the test of the blocked menu relies on.
TEST_F(MainMenuTest, RateAsksThePlatformWithALightClick) {
  enter();
  tap(rowSlot(3));
  EXPECT_EQ(bridgeCallCount(BridgeCall::RateAppInStore), 1);
  EXPECT_EQ(timesPlayed("button2.wav"), 1);
}

}  // namespace
