// The button ad node: what it shows, what a tap does, and when the manager reaches it.
#include <gtest/gtest.h>

#include "AdNodeFixture.h"
#include "JsonText.h"
#include "engine/ui/MenuItemSprite.h"
#include "ops/AdPictureCheck.h"
#include "ops/WQBtnAdNode.h"

namespace {

using opstest::parseJson;

// Places a button node on the fixture's scene and taps it by position, then compares what the node
// shows with the calls recorded in platform_.lines. The manager holds the ads and their readiness,
// and the node draws the current ad and passes a tap on. Most tests therefore load a document and
// run the readiness check before they place the button. The spot works out at x 1022.4 and y 96.
const ov::Vec2 kMenuSpot{0.9f * 1136, 0.15f * 640};

class WQBtnAdNodeTest : public opstest::AdNodeFixture {
 protected:
  // Calls updateBtnNode only after the node is on the scene, so the button reflects whatever the
  // manager knows at that moment. The scene keeps the node alive; the returned pointer is only
  // borrowed.
  WQBtnAdNode* placeButton() {
    WQBtnAdNode* node = WQBtnAdNode::create();
    node->setPosition(kMenuSpot);
    scene_->addChild(node, 10);
    node->updateBtnNode();
    return node;
  }
};

TEST_F(WQBtnAdNodeTest, TapOpensTheShownAdsLinkAndTheButtonMovesOnToTheNextAd) {
  haveButtonPicturesOf('a');
  haveButtonPicturesOf('b');
  WQBtnAdManager::getInstance()->setDataByJsonValue(parseJson(kTwoButtonAds));
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
  WQBtnAdNode* node = placeButton();
  ASSERT_TRUE(node->getIsShowing());
  EXPECT_EQ(node->getShownAdIndex(), 0);

  // The link opened belongs to the ad shown before the tap, and the index moves on afterwards: a
  // opens, then b is shown. The second tap opens b and wraps round to index 0.
  tap(kMenuSpot);
  EXPECT_EQ(platform_.lines, std::vector<std::string>{"open:https://a.example/"});
  EXPECT_EQ(node->getShownAdIndex(), 1);
  EXPECT_TRUE(node->getIsShowing());
  tap(kMenuSpot);
  EXPECT_EQ(platform_.lines.back(), "open:https://b.example/");
  EXPECT_EQ(node->getShownAdIndex(), 0);
}

TEST_F(WQBtnAdNodeTest, ButtonPulsesAndShowsItsPressedPictureWhileHeld) {
  haveButtonPicturesOf('a');
  WQBtnAdManager::getInstance()->setDataByJsonValue(parseJson(kTwoButtonAds));
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
  ov::MenuItemSprite* item = placeButton()->getItem();
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->getSelectedImage(), nullptr);
  ov::EventDispatcher* dispatcher = ov::Director::getInstance()->getEventDispatcher();
  // Began and ended are sent separately, because a whole tap would leave no moment at which the
  // pressed picture could be seen.
  dispatcher->touchBegan(0, kMenuSpot);
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  dispatcher->touchEnded(0, kMenuSpot);

  // One pulse takes 30 steps: the scale is down to 0.8 after 15 and back at 1.0 after 30. The
  // tolerance absorbs rounding in the frame times.
  for (int frame = 0; frame < 15; ++frame) step();
  EXPECT_NEAR(item->getScale(), 0.8f, 0.01f);
  for (int frame = 0; frame < 15; ++frame) step();
  EXPECT_NEAR(item->getScale(), 1.0f, 0.01f);
}

TEST_F(WQBtnAdNodeTest, TouchBesideTheButtonDoesNothing) {
  haveButtonPicturesOf('a');
  WQBtnAdManager::getInstance()->setDataByJsonValue(parseJson(kTwoButtonAds));
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
  placeButton();
  tap({kMenuSpot.x - 100, kMenuSpot.y});
  EXPECT_TRUE(platform_.lines.empty());
}

// Pictures drawn for a screen of twice the density are shrunk into the button's room, so that
// the menu's own buttons around it stay free to tap.
TEST_F(WQBtnAdNodeTest, APictureLargerThanTheButtonsRoomIsDrawnWithinIt) {
  // The pictures take the largest size the picture check allows, so they pass it and the shrinking
  // is what gets tested.
  const AdPlaceSize room = adPlaceSize(AdPlace::Button);
  const int width = largestAdPictureWidth(AdPlace::Button);
  const int height = largestAdPictureHeight(AdPlace::Button);
  havePicture("a_nor.png", width, height);
  havePicture("a_dow.png", width, height);
  WQBtnAdManager::getInstance()->setDataByJsonValue(parseJson(kTwoButtonAds));
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
  ASSERT_TRUE(placeButton()->getIsShowing());
  // The room reaches half its width and height from the centre, so 0.75 lies outside it and 0.4
  // inside. A picture drawn unshrunk at twice the room's size would reach a full width out and
  // catch these first two taps.
  tap({kMenuSpot.x - room.width * 0.75f, kMenuSpot.y});
  tap({kMenuSpot.x, kMenuSpot.y + room.height * 0.75f});
  EXPECT_TRUE(platform_.lines.empty());
  tap({kMenuSpot.x - room.width * 0.4f, kMenuSpot.y});
  EXPECT_EQ(platform_.lines, std::vector<std::string>{"open:https://a.example/"});
}

TEST_F(WQBtnAdNodeTest, ButtonOnStageFollowsTheReadinessCheck) {
  haveButtonPicturesOf('b');
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  manager->setDataByJsonValue(parseJson(kTwoButtonAds));
  // Placed before any readiness check, the button starts empty. The check below then has to reach
  // it by itself, as the test does not call updateBtnNode again.
  WQBtnAdNode* node = placeButton();
  EXPECT_FALSE(node->getIsShowing());
  manager->checkAdReadyStatus();
  EXPECT_TRUE(node->getIsShowing());
  EXPECT_EQ(node->getShownAdIndex(), 1);

  // Off the stage the manager lets go of it.
  ov::RefPtr<WQBtnAdNode> kept(node);
  node->removeFromParent();
  manager->cleanUp();
  manager->setDataByJsonValue(parseJson(kTwoButtonAds));
  manager->checkAdReadyStatus();
  step();  // drains the autorelease pool
  // The one reference left is the test's own. A second would mean that the manager or the scene
  // still holds the removed button.
  EXPECT_EQ(kept->getReferenceCount(), 1u);
}

TEST_F(WQBtnAdNodeTest, ButtonStaysEmptyWhileAdsAreOffOrThePicturesCannotBeShown) {
  haveButtonPicturesOf('a');
  WQBtnAdManager* manager = WQBtnAdManager::getInstance();
  manager->setDataByJsonValue(parseJson(kTwoButtonAds));
  manager->checkAdReadyStatus();
  // The ad is already ready when the switch-off comes, so readiness alone must not fill the
  // button.
  manager->setWQIsEnable(true);
  WQBtnAdNode* node = placeButton();
  EXPECT_FALSE(node->getIsShowing());
  EXPECT_EQ(node->getChildrenCount(), 0u);

  // Ready at once for lack of picture URLs, yet there is nothing to show.
  manager->setDataByJsonValue(parseJson(
      R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [{"click_url": "https://c.example/"}]}})"));
  manager->checkAdReadyStatus();
  node->updateBtnNode();
  EXPECT_FALSE(node->getIsShowing());
  tap(kMenuSpot);
  EXPECT_TRUE(platform_.lines.empty());
}

TEST_F(WQBtnAdNodeTest, ButtonWithAPictureThatIsNoPngStaysEmpty) {
  // One picture that cannot be decoded is enough to leave the button empty, even though the
  // pressed picture is sound. Ad b has no pictures, so it cannot step in.
  haveBrokenPicture("a_nor.png");
  havePicture("a_dow.png");
  WQBtnAdManager::getInstance()->setDataByJsonValue(parseJson(kTwoButtonAds));
  WQBtnAdManager::getInstance()->checkAdReadyStatus();
  EXPECT_FALSE(placeButton()->getIsShowing());
}

}  // namespace
