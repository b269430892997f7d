// The options panel as a player meets it: opened by its gear on the main menu and on the pause
// panel, every change heard or seen at once and handed to the saver, a new language building
// the screen beneath again in it, keys rebound by pressing them, and the back key closing the
// panel alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/MenuScene.h"
#include "app/SceneRoutes.h"
#include "engine/scene/Director.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/MenuItem.h"
#include "lib/options/CurrentOptions.h"
#include "support/ScreenFixture.h"
#include "support/TextLanguage.h"
#include "ui/WQExitableTags.h"
#include "ui/help/HelpLayer.h"
#include "ui/menu/MenuOptionsLayer.h"
#include "ui/options/OptionsPanel.h"
#include "ui/panels/LevelPanelFixture.h"
#include "ui/panels/PauseLayer.h"

namespace {

using Control = OptionsPanel::Control;
using ov::KeyCode;

constexpr int kGrowFrames = 40;  // 0.5 s and a little
// MenuOptionsLayer gives the button's place as fractions of the 1136 by 640 window, so the tap
// follows the button when those constants change.
constexpr ov::Vec2 kMenuGear{1136.0f * MenuOptionsLayer::kButtonX,
                             640.0f * MenuOptionsLayer::kButtonY};

// Searches depth first and stops at the first label whose whole string equals the text, so "80" is
// not found in "180". Visibility is not looked at, and the node must not be null, since its
// children are read whatever its type.
bool showsText(const ov::Node* node, const std::string& text) {
  if (const auto* label = dynamic_cast<const ov::LabelBMFont*>(node)) {
    if (label->getString() == text) return true;
  }
  for (const ov::Node* child : node->getChildren()) {
    if (showsText(child, text)) return true;
  }
  return false;
}

// Looks the panel up afresh by tag on each call, because a change of language can put another
// panel in its place. Null means that no scene runs or that no options panel carries the tag.
OptionsPanel* openPanel() {
  ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  return scene ? dynamic_cast<OptionsPanel*>(scene->getChildByTag(EXITABLE_LAYER_TAG)) : nullptr;
}

// Taps the control's centre, then lets the page be built again.
void use(OptionsPanel* panel, Control control) {
  ov::MenuItem* item = panel->control(control);
  // A control the page does not offer is null. The assertion leaves only this helper, so the test
  // that called it goes on with the failure recorded.
  ASSERT_NE(item, nullptr) << static_cast<int>(control);
  // The item's position is in its parent's space, so it is the parent that converts it to the
  // window point to tap.
  ovtest::tapAt(item->getParent()->convertToWorldSpace(item->getPosition()));
  ov::Director::getInstance()->step(ovtest::kFrame);
}

// Sends both halves of a key press before the frame is stepped, so a listener on either half has
// heard it when the checks run.
void pressAndRelease(KeyCode key) {
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  dispatcher->keyPressed(key);
  dispatcher->keyReleased(key);
  ov::Director::getInstance()->step(ovtest::kFrame);
}

class OptionsPanelTest : public screentest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // The tests compare literal English words, so the language must not depend on the machine they
    // run on.
    ovtest::useTextLanguage("en");
    // Keeps a copy of the last options handed over, so a test can tell what was saved from what is
    // merely in force.
    CurrentOptions::setSaver([this](const PlayerOptions& options) { saved_ = options; });
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    ovtest::useDeviceLanguage();
  }
  // Waits 150 frames before the tap and lets the panel grow to full size after it. The sounds are
  // forgotten last, so the gear's own click is not counted by the test that follows.
  OptionsPanel* openFromTheMenu() {
    show<MenuScene>();
    steps(150);
    tap(kMenuGear);
    steps(kGrowFrames);
    forgetSounds();
    return openPanel();
  }

  // Empty until the saver is first called, which is why tests assert it before reading a field.
  std::optional<PlayerOptions> saved_;
};

TEST_F(OptionsPanelTest, TheMenusGearOpensThePanelOnTheLanguageWithAClick) {
  show<MenuScene>();
  steps(150);
  forgetSounds();
  tap(kMenuGear);
  // No frame is stepped after the tap: the panel must be on the scene as soon as the tap returns.
  OptionsPanel* panel = openPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(timesPlayed("button2.wav"), 1);
  EXPECT_EQ(panel->page(), OptionsPanel::Page::General);
  EXPECT_EQ(panel->focus(), Control::LanguageNext);
  EXPECT_TRUE(showsText(panel, "English"));
  EXPECT_TRUE(screens_.empty());
}

TEST_F(OptionsPanelTest, VolumesStepAtOnceStayWithinTheirRangeAndAreKept) {
  OptionsPanel* panel = openFromTheMenu();
  use(panel, Control::MusicDown);
  use(panel, Control::MusicDown);
  // Two steps of ten take the level from 100 to 80, which the audio engine holds as 0.8.
  EXPECT_FLOAT_EQ(ov::AudioEngine::getInstance()->musicVolume(), 0.8f);
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->musicVolume, 80);
  EXPECT_TRUE(showsText(panel, "80"));
  // Twelve steps of ten would take off 120, more than the whole range of 100, so the last taps
  // must leave the level at 0.
  for (int i = 0; i < 12; ++i) use(panel, Control::EffectsDown);
  EXPECT_EQ(CurrentOptions::get().effectsVolume, 0);
  // One step up from 0 must land on exactly one step; had the surplus taps been counted below
  // zero, it would not.
  use(panel, Control::EffectsUp);
  EXPECT_EQ(saved_->effectsVolume, PlayerOptions::kVolumeStep);
  EXPECT_FLOAT_EQ(ov::AudioEngine::getInstance()->effectsVolume(), 0.1f);
  EXPECT_EQ(CurrentOptions::get().musicVolume, 80) << "one level does not move the other";
}

TEST_F(OptionsPanelTest, CalmEffectsAndTheRendererAreSwitchedAndKept) {
  OptionsPanel* panel = openFromTheMenu();
  use(panel, Control::Calm);
  ASSERT_TRUE(saved_);
  EXPECT_TRUE(saved_->calmEffects);
  EXPECT_TRUE(showsText(openPanel(), "On"));
  EXPECT_EQ(panel->control(Control::Renderer), nullptr) << "no window offers a renderer here";
  // Once a display is set the page can offer the window's rows, but the page on show was built
  // without them, so it is shown again before the control is used.
  OptionsPanel::setDisplay({.isFullscreen = [] { return false; }, .setFullscreen = [](bool) {}});
  panel->showPage(OptionsPanel::Page::General, Control::Renderer);
  use(panel, Control::Renderer);
  EXPECT_EQ(saved_->renderer, ov::RendererChoice::Gpu);
  // The display is set on the class and not on one panel, so it would outlast this test and change
  // the rows of the next.
  OptionsPanel::setDisplay({});
}

TEST_F(OptionsPanelTest, TheFullscreenRowSwitchesTheWindow) {
  bool fullscreen = false;
  // Set before the panel opens, so that its first page already has the row. The two functions
  // share the local flag, which lets the row's caption follow the switch.
  OptionsPanel::setDisplay({.isFullscreen = [&] { return fullscreen; },
                            .setFullscreen = [&](bool on) { fullscreen = on; }});
  OptionsPanel* panel = openFromTheMenu();
  EXPECT_TRUE(showsText(panel, "Window"));
  use(panel, Control::Fullscreen);
  EXPECT_TRUE(fullscreen);
  EXPECT_TRUE(showsText(panel, "Fullscreen"));
  // Both functions refer to a local variable, so they must be dropped before the test returns.
  OptionsPanel::setDisplay({});
}

TEST_F(OptionsPanelTest, ANewLanguageBuildsTheMenuAgainInItWithThePanelStillOpen) {
  // Installed before the language changes, since that change replaces the running scene with a
  // newly built menu.
  SceneRoutes::install();
  OptionsPanel* panel = openFromTheMenu();
  use(panel, Control::LanguageNext);
  // The tap's own frame is followed by one more, so the new scene is running before it is looked
  // up.
  steps(1);
  ov::Scene* menu = ov::Director::getInstance()->getRunningScene();
  ASSERT_NE(dynamic_cast<MenuScene*>(menu), nullptr);
  OptionsPanel* reopened = openPanel();
  ASSERT_NE(reopened, nullptr);
  // The first panel went with its scene, so its pointer is only compared from here on and not
  // followed.
  EXPECT_NE(reopened, panel);
  // The focus stays on the same arrow, so the player can go on through the languages without
  // finding it again.
  EXPECT_EQ(reopened->focus(), Control::LanguageNext);
  // The next language after English in the game's list.
  EXPECT_EQ(DeviceLanguage::code(), "fr");
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->language, "fr");
  EXPECT_TRUE(showsText(reopened, "Français"));
  EXPECT_TRUE(showsText(reopened, "Langue"));
  EXPECT_TRUE(showsText(menu, "Jouer")) << "the menu's play button";
  EXPECT_FALSE(showsText(menu, "Play"));
}

TEST_F(OptionsPanelTest, AKeyIsReboundByPressingItAndATakenOneIsRefusedWithALine) {
  OptionsPanel* panel = openFromTheMenu();
  use(panel, Control::KeysTab);
  ASSERT_EQ(panel->page(), OptionsPanel::Page::Keys);
  use(panel, Control::PauseKeys);
  EXPECT_EQ(panel->status(), "Press the new key (Esc cancels)");
  pressAndRelease(KeyCode::Q);
  // The whole list is compared: Q replaces the keys the action had and is not added to them.
  EXPECT_EQ(CurrentOptions::get().keysOf(KeyAction::Pause), PlayerOptions::Keys{KeyCode::Q});
  ASSERT_TRUE(saved_);
  EXPECT_EQ(saved_->keysOf(KeyAction::Pause), PlayerOptions::Keys{KeyCode::Q});
  EXPECT_TRUE(panel->status().empty());
  EXPECT_TRUE(showsText(panel, "Q"));

  use(panel, Control::BackKeys);
  // Space belongs to the claw by default, so it is refused: the status names its holder and the
  // back action keeps Backspace.
  pressAndRelease(KeyCode::Space);
  EXPECT_EQ(panel->status(), "Space: taken by Claw (1 player)");
  EXPECT_EQ(CurrentOptions::get().keysOf(KeyAction::Back), PlayerOptions::Keys{KeyCode::Backspace});

  use(panel, Control::DefaultKeys);
  EXPECT_EQ(CurrentOptions::get().keys, PlayerOptions::defaultKeys());
  EXPECT_EQ(openPanel(), panel);
}

TEST_F(OptionsPanelTest, EscapeWhileAKeyIsAwaitedCancelsAndOnlyTheNextOneClosesThePanel) {
  OptionsPanel* panel = openFromTheMenu();
  use(panel, Control::KeysTab);
  use(panel, Control::ClawKeys);
  // The first press ends the wait for a key and goes no further; the second, with nothing awaited,
  // closes the panel.
  pressAndRelease(KeyCode::Back);
  EXPECT_TRUE(panel->status().empty());
  EXPECT_EQ(CurrentOptions::get().keys, PlayerOptions::defaultKeys());
  EXPECT_EQ(openPanel(), panel);
  pressAndRelease(KeyCode::Back);
  steps(kGrowFrames);
  EXPECT_EQ(openPanel(), nullptr);
  EXPECT_TRUE(bridgeCalls_.empty()) << "the menu did not hear the back key as its own";
}

TEST_F(OptionsPanelTest, TheHelpPanelNamesTheKeysInForce) {
  EXPECT_TRUE(showsText(HelpLayer::create(), "Space/Down: claw (left: S)  P: pause  M: sound"));
  PlayerOptions options;
  ASSERT_TRUE(options.rebind(KeyAction::Claw, KeyCode::X));
  ASSERT_TRUE(options.rebind(KeyAction::Pause, KeyCode::Q));
  CurrentOptions::install(options);
  // A layer made after the change shows the new keys. Moving the claw to X also changes the left
  // player's part, from "S" to "S / Space".
  EXPECT_TRUE(showsText(HelpLayer::create(), "X: claw (left: S / Space)  Q: pause  M: sound"));
}

class OptionsOverThePauseTest : public paneltest::LevelPanelFixture {
 protected:
  // Found by tag on each call, since a new language replaces the pause panel while the options
  // stay open.
  PauseLayer* pausePanel() const {
    return dynamic_cast<PauseLayer*>(scene_->getChildByTag(GAME_PANEL_TAG));
  }
  // Each panel is given time to grow before the next step. The options are opened through the
  // pause panel's callback, so no test here depends on where its button lies.
  OptionsPanel* openOverThePause() {
    PauseLayer* pause = PauseLayer::create();
    pause->showPauseLayer();
    steps(kGrowFrames);
    pause->optionsCallback();
    steps(kGrowFrames);
    return openPanel();
  }
};

TEST_F(OptionsOverThePauseTest, ThePausePanelFallsSilentBeneathAndTheBackKeyClosesTheOptionsOnly) {
  OptionsPanel* options = openOverThePause();
  ASSERT_NE(options, nullptr);
  ASSERT_NE(pausePanel(), nullptr);
  EXPECT_TRUE(pausePanel()->isPaused());
  releaseBackKey();
  steps(kGrowFrames);
  EXPECT_EQ(openPanel(), nullptr);
  ASSERT_NE(pausePanel(), nullptr);
  // Closing the options wakes the pause panel but not the level, which runs only after the second
  // back key.
  EXPECT_FALSE(pausePanel()->isPaused());
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
  releaseBackKey();
  steps(60);
  EXPECT_EQ(level()->getGameState(), GAME_RUNNING);
}

TEST_F(OptionsOverThePauseTest, ANewLanguageBuildsThePausePanelAgainInIt) {
  OptionsPanel* options = openOverThePause();
  ASSERT_NE(options, nullptr);
  PauseLayer* before = pausePanel();
  use(options, Control::LanguageNext);
  PauseLayer* after = pausePanel();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  // The options panel itself survives here, unlike on the menu, so it must take the new pause
  // panel as the one it covers; the old one is no longer on the scene.
  EXPECT_EQ(options->cover(), after);
  EXPECT_TRUE(after->isPaused());
  EXPECT_TRUE(showsText(after, "Reprendre"));
  EXPECT_TRUE(showsText(openPanel(), "Langue"));
  EXPECT_EQ(level()->getGameState(), GAME_PAUSED);
}

}  // namespace
