// The desktop side drawn for real over a running scene: the toast, the dialogs with their
// buttons and touch swallowing, the quit confirmation, and the flows the dialogs complete.
// Each case also leaves a screenshot in the test build folder for a look by eye.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/DesktopPlatform.h"
#include "desktop/StandInBrowser.h"
#include "engine/LogCapture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SettingsStore.h"
#include "host/DesktopDialog.h"
#include "host/DesktopOverlays.h"
#include "host/DesktopToast.h"
#include "host/SaveFailedNotice.h"
#include "host/SaveNotice.h"
#include "lib/text/WQTextManager.h"
#include "platform/GameFixture.h"
#include "platform/ToastText.h"
#include "platform/WQPlatformHandler.h"
#include "support/FileSizeLimit.h"
#include "visuals/OffscreenFixture.h"

namespace {

class DesktopSideTest : public ovtest::OffscreenFixture, protected GameFixture {
 protected:
  void SetUp() override {
    // The offscreen base is set up before the game that runs on it. TearDown goes the other way
    // round.
    OffscreenFixture::SetUp();
    ASSERT_FALSE(folder_.path().empty());
    setUpGame(folder_.path());
    DesktopPlatform::install();
    DesktopBrowser::setCommand(browser_.command());
    runGameScene();
  }
  void TearDown() override {
    tearDownGame();
    OffscreenFixture::TearDown();
  }

  // A screen of the game under the overlays, with a listener that counts the touches that
  // reach it.
  void runGameScene() {
    ov::Scene* scene = ov::Scene::create();
    if (ov::Sprite* background = ov::Sprite::create("menu_bg.png")) {
      const ov::Size size = background->getContentSize();
      // Stretches the picture to the 1136 by 640 screen whatever its own size, with a separate
      // factor for each axis. The position on the next line is the centre of that screen.
      background->setScale(1136.0f / size.width, 640.0f / size.height);
      background->setPosition(568, 320);
      scene->addChild(background);
    }
    auto* beneath = ov::EventListenerTouchOneByOne::create();
    // Counts when a touch begins, so one tap adds one, however it ends.
    beneath->onTouchBegan = [this](ov::Touch*, ov::Event*) {
      ++touchesBeneath_;
      return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(beneath, scene);
    auto* keys = ov::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](ov::KeyCode, ov::Event*) { ++keysBeneath_; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    director()->runWithScene(scene);
    director()->step(0.0f);
  }

  DesktopDialog* dialog() {
    // Gives null when no dialog is up, which the tests use to see that one has closed. The cast
    // relies on the Dialog slot holding nothing but a DesktopDialog.
    return static_cast<DesktopDialog*>(DesktopOverlays::find(DesktopOverlay::Dialog));
  }

  void tap(const ov::Vec2& where) {
    director()->getEventDispatcher()->touchBegan(1, where);
    director()->getEventDispatcher()->touchEnded(1, where);
  }

  // Taps the dialog's button with this caption.
  void tapButton(const std::string& caption) {
    // A failed ASSERT in a helper leaves only the helper. The calling test is marked as failed but
    // runs on, without the tap.
    ASSERT_NE(dialog(), nullptr);
    const std::vector<std::string> captions = dialog()->getCaptions();
    const auto found = std::find(captions.begin(), captions.end(), caption);
    ASSERT_NE(found, captions.end()) << caption;
    // A button has the same index as its caption, so the place in the caption list also gives the
    // position to tap.
    tap(dialog()->getButtonPosition(static_cast<std::size_t>(found - captions.begin())));
  }

  void screenshot(const std::string& name) {
    ASSERT_NE(frame(std::string(OREVAULT_TEST_BINARY_DIR) + "/" + name), nullptr);
  }

  ovtest::ScratchFolder folder_;
  StandInBrowser browser_{folder_.path()};
  int touchesBeneath_ = 0;
  int keysBeneath_ = 0;
};

TEST_F(DesktopSideTest, AToastShowsNearTheBottomCentreForAboutTwoSeconds) {
  const std::string text =
      ToastText::make(WQTextManager::getInstance()->getStringByName("view_ad_reward"), 100);
  WQPlatformHandler::showToast(text);
  // At 60 frames a second this is a quarter of a second into the toast's life, with time left to
  // check and photograph it.
  steps(15);
  auto* toast = static_cast<DesktopToast*>(DesktopOverlays::find(DesktopOverlay::Toast));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getText(), text);
  EXPECT_FLOAT_EQ(toast->getPosition().x, 568.0f);
  // The height is counted from the bottom edge, so the toast must sit in the lowest quarter, below
  // 160.
  EXPECT_LT(toast->getPosition().y, 640.0f * 0.25f);
  screenshot("desktop_toast.png");
  steps(90);  // 1.75 s in all
  EXPECT_NE(DesktopOverlays::find(DesktopOverlay::Toast), nullptr);
  steps(30);  // 2.25 s
  EXPECT_EQ(DesktopOverlays::find(DesktopOverlay::Toast), nullptr);
}

// A full disk after the start: the launch found nothing wrong, then the saves fail. The player is
// told at once, with the sentence long enough to read it and then the badge, on every screen,
// until a save is kept; the log names the file once, and the next save tries again.
TEST_F(DesktopSideTest, ASaveThatFailsAfterTheStartIsToldAtOnceAndUntilASaveIsKept) {
  // The test owns the notice and updates it by hand before each step, so no overlay can appear
  // unless the frames lambda runs.
  SaveNotice notice;
  const auto frames = [&](int count) {
    for (int frame = 0; frame < count; ++frame) {
      notice.update(ovtest::kFrame, nullptr);
      steps(1);
    }
  };
  const auto shown = [] {
    return static_cast<SaveFailedNotice*>(DesktopOverlays::find(DesktopOverlay::SaveNotice));
  };
  notice.check();
  // A healthy start must show nothing; otherwise the later checks could pass on a notice that was
  // there all along.
  frames(1);
  EXPECT_EQ(shown(), nullptr);
  ovtest::LogCapture log;
  ov::SettingsStore* store = ov::SettingsStore::getInstance();
  const auto failSaves = [&](int count) {
    // The limit lasts as long as this object, so saving works again as soon as the lambda returns.
    // The flush near the end of the test depends on that.
    const ovtest::FileSizeLimit fullDisk;
    for (int save = 0; save < count; ++save) {
      // A new value for each round leaves the store with something to write. The last call of
      // failSaves, with a count of 2, leaves gold at 101.
      store->setInt("gold", 100 + save);
      EXPECT_FALSE(store->flush());
      frames(1);
    }
  };
  failSaves(1);
  ASSERT_NE(shown(), nullptr);
  EXPECT_TRUE(shown()->showsSentence());
  EXPECT_EQ(shown()->getText(), WQTextManager::getInstance()->getStringByName("save_failed"));
  // Makes seven failed saves in all, yet each of the two log messages may appear once only.
  failSaves(6);
  EXPECT_EQ(log.count("progress could not be saved to " + store->filePath()), 1);
  EXPECT_EQ(log.count("could not save the settings to " + store->filePath()), 1);
  // Stops shortly before the reading time is up. The seven frames run inside failSaves count too,
  // so this ends about 23 frames short, and the 60 frames further down end about 37 frames past
  // it.
  frames(int(SaveFailedNotice::kReadSeconds * 60) - 30);
  ASSERT_NE(shown(), nullptr);
  EXPECT_TRUE(shown()->showsSentence());
  screenshot("save_failed_sentence.png");
  frames(60);
  ASSERT_NE(shown(), nullptr);
  EXPECT_FALSE(shown()->showsSentence());
  screenshot("save_failed_badge.png");

  // Another screen: the badge comes with it, the sentence already read.
  director()->replaceScene(ov::Scene::create());
  frames(2);
  ASSERT_NE(shown(), nullptr);
  EXPECT_FALSE(shown()->showsSentence());
  failSaves(2);
  ASSERT_NE(shown(), nullptr);

  ASSERT_TRUE(store->flush());
  // The failing state has ended with the successful flush; these frames give the notice time to
  // take its badge down.
  frames(30);
  EXPECT_EQ(shown(), nullptr);
  EXPECT_FALSE(notice.failing());
  // Reads the file through a second store, so the value comes from the disk and not from the first
  // store's memory. 101 is the last value set while saving still failed, so it was kept and
  // written later.
  EXPECT_EQ(ov::SettingsStore(store->filePath()).getInt("gold"), 101);
}

TEST_F(DesktopSideTest, ANewToastReplacesTheOneShowing) {
  WQPlatformHandler::showToast("first");
  WQPlatformHandler::showToast("second");
  steps(1);
  auto* toast = static_cast<DesktopToast*>(DesktopOverlays::find(DesktopOverlay::Toast));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->getText(), "second");
  // The background and one toast. A first toast that was merely covered would make three.
  EXPECT_EQ(director()->getRunningScene()->getChildrenCount(), 2u);
}

TEST_F(DesktopSideTest, TheQuitConfirmationEndsTheGameOnlyOnQuitAndSavesItFirst) {
  GameData::getInstance()->addMoney(55);
  // Remembers the sum while it exists only in the running game, to compare it with what is loaded
  // after quitting.
  const unsigned unsaved = money();
  WQPlatformHandler::showExitView();
  steps(1);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getCaptions(), (std::vector<std::string>{"Quit", "Cancel"}));
  screenshot("desktop_exit_view.png");
  tapButton("Cancel");
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(director()->isEndRequested());
  WQPlatformHandler::showExitView();
  // Taps without a step in between, so the dialog must have its buttons in place as soon as it is
  // shown.
  tapButton("Quit");
  EXPECT_TRUE(director()->isEndRequested());
  // Lets go of the running game's data, so that the sum read next has to come from the save made
  // on quitting.
  releaseGame();
  EXPECT_EQ(money(), unsaved);
}

TEST_F(DesktopSideTest, TheQuitConfirmationSpeaksChineseOnAChineseDesktop) {
  ov::setLanguageOverride("zh");
  WQPlatformHandler::showExitView();
  steps(1);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getCaptions(), (std::vector<std::string>{"退出", "取消"}));
  screenshot("desktop_exit_view_zh.png");
}

TEST_F(DesktopSideTest, TheBackKeyDeclinesADialogWithoutReachingTheSceneBeneath) {
  WQPlatformHandler::showExitView();
  steps(1);
  director()->getEventDispatcher()->keyPressed(ov::KeyCode::Back);
  director()->getEventDispatcher()->keyReleased(ov::KeyCode::Back);
  EXPECT_EQ(dialog(), nullptr);
  EXPECT_FALSE(director()->isEndRequested());
  // The release that closed the dialog must not also count as a Back key for the scene, which
  // would then act on the same key press.
  EXPECT_EQ(keysBeneath_, 0);
  WQPlatformHandler::showWebDialog("You must update.", "https://example.com/u", true);
  // The last argument of showWebDialog makes the update forced: Back is still swallowed, but the
  // dialog stays.
  director()->getEventDispatcher()->keyReleased(ov::KeyCode::Back);
  EXPECT_NE(dialog(), nullptr);
  EXPECT_EQ(keysBeneath_, 0);
  // Taken away by hand, as Back cannot close it. The release that follows shows that the scene's
  // listener does hear keys, so the zeros above are the dialog's doing.
  dialog()->removeFromParent();
  director()->getEventDispatcher()->keyReleased(ov::KeyCode::Back);
  EXPECT_EQ(keysBeneath_, 1);
}

TEST_F(DesktopSideTest, ADialogSwallowsTheTouchesOfTheSceneBeneath) {
  // Proves that the listener beneath hears this very spot while no dialog is up.
  tap({100, 100});
  EXPECT_EQ(touchesBeneath_, 1);
  WQPlatformHandler::showTipsDialog("Mind the rocks");
  steps(1);
  // One tap near the corner and one in the middle of the screen: neither may reach the scene, nor
  // close the dialog.
  tap({100, 100});
  tap({568, 320});
  EXPECT_EQ(touchesBeneath_, 1);
  EXPECT_NE(dialog(), nullptr);
  tapButton("OK");
  tap({100, 100});
  EXPECT_EQ(touchesBeneath_, 2);
}

TEST_F(DesktopSideTest, TheUpdateDialogOpensItsLinkAndAForcedOneCannotBeDeclined) {
  WQPlatformHandler::showWebDialog(
      "A new version of Orevault is out: deeper mines, shinier diamonds and a faster claw. "
      "Update now?",
      "https://example.com/orevault/update", false);
  steps(1);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->getCaptions(), (std::vector<std::string>{"Open", "Later"}));
  screenshot("desktop_web_dialog.png");
  tapButton("Open");
  // The command starts as a separate process, so the test waits for its arguments instead of
  // reading them at once.
  EXPECT_EQ(browser_.waitForArguments(),
            StandInBrowser::oneArgument("https://example.com/orevault/update"));
  WQPlatformHandler::showWebDialog("You must update.", "https://example.com/u", true);
  // A forced update offers no Later button, so it cannot be put off.
  EXPECT_EQ(dialog()->getCaptions(), std::vector<std::string>{"Open"});
  // A mailto link is not a web link, so the dialog offers no Open and becomes a plain message.
  WQPlatformHandler::showWebDialog("Just news, no link.", "mailto:x@example.com", false);
  EXPECT_EQ(dialog()->getCaptions(), std::vector<std::string>{"OK"});
}

TEST_F(DesktopSideTest, AnEndlessMessageIsCutSoTheDialogStaysInsideTheWindow) {
  std::string message;
  // Each round adds 8 bytes, as the Chinese character takes three in UTF-8, so the message grows
  // to 40000 bytes.
  for (int i = 0; i < 5000; ++i) message += "dig 金 ";
  WQPlatformHandler::showWebDialog(message, "https://example.com/", false);
  steps(1);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_LE(dialog()->getMessage().size(), DesktopDialog::kMaxMessageBytes);
  // What is left must be an exact beginning of the message, with no mark added where it was cut.
  EXPECT_EQ(message.compare(0, dialog()->getMessage().size(), dialog()->getMessage()), 0);
  // A text that pushed the dialog past its limits would carry the buttons down to the window's
  // lower edge or beyond.
  EXPECT_GT(dialog()->getButtonPosition(0).y, 40.0f);
  screenshot("desktop_long_message.png");
}

TEST_F(DesktopSideTest, SharingFromTheShareDialogOpensTheLinkAndPaysTheShareReward) {
  // Sets the reward through the same JSON reader the configuration uses, so the 30 paid below
  // comes from the share data and not from the sentence in the dialog.
  rapidjson::Document document;
  document.Parse(R"({"share_setting": {"share_reward_count": 30, "share_key": "s2"}})");
  WQConfigManager::getInstance()->getShareData()->setDataByJsonValue(document);
  const unsigned before = money();
  WQPlatformHandler::showShareDialog("Share Orevault with a friend and get 30 gold!",
                                     "https://example.com/orevault");
  steps(1);
  screenshot("desktop_share_dialog.png");
  tapButton("Share");
  // The reward is there right after the tap, without a step and before the browser has reported
  // its arguments.
  EXPECT_EQ(money(), before + 30);
  EXPECT_EQ(browser_.waitForArguments(),
            StandInBrowser::oneArgument("https://example.com/orevault"));
  steps(10);
  EXPECT_NE(DesktopOverlays::find(DesktopOverlay::Toast), nullptr);
}

TEST_F(DesktopSideTest, RatingFromTheCommentDialogPaysTheRatingRewardAndLaterPaysNothing) {
  rapidjson::Document document;
  document.Parse(R"({"comment_setting": {"comment_reward": 20, "comment_key": "k2"}})");
  WQConfigManager::getInstance()->getCommentData()->setDataByJsonValue(document);
  // Taken once for both halves of the test: Later must leave the sum as it is, and Rate must add
  // the 20 set above.
  const unsigned before = money();
  WQPlatformHandler::showCommentDialog("Enjoying Orevault? Rate it and get 20 gold!");
  steps(1);
  screenshot("desktop_comment_dialog.png");
  tapButton("Later");
  EXPECT_EQ(money(), before);
  // The dialog is asked for again because Later closed the first one. Having declined must not
  // cost the player the reward.
  WQPlatformHandler::showCommentDialog("Enjoying Orevault? Rate it and get 20 gold!");
  tapButton("Rate");
  EXPECT_EQ(money(), before + 20);
}

}  // namespace
