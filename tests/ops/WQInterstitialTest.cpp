// The interstitials: which one is shown, the stored index across runs, and the node over the
// running scene with its picture, link and close mark.
#include <gtest/gtest.h>

#include "AdNodeFixture.h"
#include "JsonText.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/MenuItemLabel.h"
#include "ops/WQDialogAdManager.h"
#include "ops/WQInterstitialManager.h"
#include "ops/WQInterstitialNode.h"

namespace {

using opstest::parseJson;

// Each test puts picture files in place, loads two ads and asks the manager to show one, then
// looks for the resulting node among the scene's children. An ad can be shown only when its
// picture file is there, so the files a test creates decide which ad is chosen. Taps are sent at
// positions worked out from the picture's scaled size, and the platform's recorded lines tell
// whether a link was opened. The stored index and the once-per-run flag carry over from one
// showing to the next.
constexpr const char* kTwoAds = R"({"wq_insterstitial_ad": {"is_ad_enable": true, "ad_list": [
    {"ad_img_url": "http://h/first.png", "click_url": "https://first.example/"},
    {"ad_img_url": "http://h/second.png", "click_url": "https://second.example/"}]}})";

// The middle of the view, where the picture is centred: 320 is half of the 640 that the scale
// checks use as height.
const ov::Vec2 kCentre{568, 320};

class WQInterstitialTest : public opstest::AdNodeFixture {
 protected:
  WQInterstitialManager* loadAds() {
    WQInterstitialManager* ads = WQInterstitialManager::getInstance();
    ads->setDataByJsonValue(parseJson(kTwoAds));
    return ads;
  }

  // Looks the node up afresh and gives null when no interstitial is in the scene. The tests call
  // it again after a close instead of using a pointer they took before, because closing takes the
  // node out of the scene.
  WQInterstitialNode* shownNode() const {
    for (ov::Node* child : scene_->getChildren()) {
      if (auto* node = dynamic_cast<WQInterstitialNode*>(child)) return node;
    }
    return nullptr;
  }
};

TEST_F(WQInterstitialTest, ShowsOverTheSceneAndATapOnThePictureOpensItsLinkAndCloses) {
  havePicture("first.png", 100, 50);
  ASSERT_TRUE(loadAds()->showWQInterstitial());
  WQInterstitialNode* node = shownNode();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getLocalZOrder(), 99);
  // The picture is scaled to four fifths of the view's height: 0.8 * 640 / 50 = 10.24, which makes
  // 100 by 50 into 1024 by 512.
  EXPECT_FLOAT_EQ(node->getAdPicture()->getScale(), 0.8f * 640 / 50);

  // The point lies 200 left of the centre, well within the picture's half width of 512.
  tap({kCentre.x - 200, kCentre.y});
  EXPECT_EQ(platform_.lines, std::vector<std::string>{"open:https://first.example/"});
  EXPECT_EQ(shownNode(), nullptr);
}

TEST_F(WQInterstitialTest, CloseMarkIsAnXLabelOfSeventyTwoPoints) {
  havePicture("first.png", 100, 50);
  ASSERT_TRUE(loadAds()->showWQInterstitial());
  // The cast gives null for a label of another kind, and the assertion then ends the test before
  // the pointer is used.
  const auto* mark = dynamic_cast<ov::LabelTTF*>(shownNode()->getCloseItem()->getLabel());
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->getString(), "X");
  EXPECT_FLOAT_EQ(mark->getFontSize(), 72.0f);
}

TEST_F(WQInterstitialTest, CloseMarkClosesWithoutOpeningAndTouchesBesideThePictureDoNothing) {
  havePicture("first.png", 100, 50);
  ASSERT_TRUE(loadAds()->showWQInterstitial());
  WQInterstitialNode* node = shownNode();
  ASSERT_NE(node, nullptr);
  // The picture covers 56 to 1080 across and 64 to 576 upwards, so this point is beside it and
  // must neither close the node nor open the link.
  tap({20, 20});
  EXPECT_NE(shownNode(), nullptr);
  const ov::Rect mark = node->getCloseMarkBox();
  // The mark's centre is the picture's upper right corner.
  EXPECT_FLOAT_EQ(mark.midX(), kCentre.x + 100 * 0.8f * 640 / 50 / 2);
  // With the numbers of this picture the mark's centre is at 568 + 512 = 1080 and 320 + 256 = 576.
  EXPECT_FLOAT_EQ(mark.midY(), kCentre.y + 0.8f * 640 / 2);
  tap(ov::Vec2(mark.midX(), mark.midY()));
  EXPECT_EQ(shownNode(), nullptr);
  EXPECT_TRUE(platform_.lines.empty());
}

// The first ad has no picture yet, so the search from index 0 moves on to ad 1. The index then
// becomes the place after the ad shown, which wraps from 2 to 0, and not the place after the one
// where the search began.
TEST_F(WQInterstitialTest, TheFirstReadyAdFromTheStoredIndexIsShownAndTheNextRunShowsTheOther) {
  havePicture("second.png");
  ASSERT_TRUE(loadAds()->showWQInterstitial());
  EXPECT_EQ(shownNode()->getClickUrl(), "https://second.example/");
  EXPECT_EQ(WQInterstitialManager::getInstance()->getAdIndex(), 0);

  // The scene stays the same across this simulated restart, so the first node has to go or
  // shownNode() could find it again.
  shownNode()->onClose();
  havePicture("first.png");
  // Dropping both the manager and the settings store makes the index come back from what was saved
  // and not from memory.
  WQInterstitialManager::releaseInstance();
  ov::SettingsStore::destroyInstance();
  ASSERT_TRUE(loadAds()->showWQInterstitial());
  EXPECT_EQ(shownNode()->getClickUrl(), "https://first.example/");
  EXPECT_EQ(WQInterstitialManager::getInstance()->getAdIndex(), 1);
}

TEST_F(WQInterstitialTest, NothingIsShownWithoutAReadyPictureAndTheIndexStays) {
  ov::SettingsStore::getInstance()->setInt(data_intes_ad_index, 1);
  WQInterstitialManager* ads = loadAds();
  EXPECT_FALSE(ads->showWQInterstitial());
  EXPECT_EQ(ads->getAdIndex(), 1);
  EXPECT_EQ(shownNode(), nullptr);
}

TEST_F(WQInterstitialTest, SecondMainMenuVisitOfARunShowsNeitherADialogAdNorAnInterstitial) {
  havePicture("first.png");
  havePicture("second.png");
  loadAds();
  // The main menu's ad step: a dialog ad if one can be shown, else an interstitial.
  const auto menuAdStep = [] {
    // The flag is set again on each visit, as the menu does. Setting it must not forget the
    // showing that already took place, or the second visit would show an ad.
    WQDialogAdManager::getInstance()->setIsOnlyShowOneTime(true);
    // No dialog ads were loaded here, so this call gives false and the step goes on to the
    // interstitial.
    if (WQDialogAdManager::getInstance()->showWQDialogAd()) return true;
    WQInterstitialManager::getInstance()->setIsOnlyShowOneTime(true);
    return WQInterstitialManager::getInstance()->showWQInterstitial();
  };
  ASSERT_TRUE(menuAdStep());
  shownNode()->onClose();
  EXPECT_FALSE(menuAdStep());
  EXPECT_EQ(shownNode(), nullptr);
  EXPECT_TRUE(platform_.lines.empty());
}

// A broken file still exists, so its ad counts as ready and is chosen. Loading then fails and the
// call gives false, but the index has moved to 1 and the run's one showing is used up. The second
// call is therefore refused although the other picture is fine.
TEST_F(WQInterstitialTest, PictureThatCannotBeLoadedStillCountsAsTheShowingOfTheRun) {
  haveBrokenPicture("first.png");
  havePicture("second.png");
  WQInterstitialManager* ads = loadAds();
  ads->setIsOnlyShowOneTime(true);
  EXPECT_FALSE(ads->showWQInterstitial());
  EXPECT_EQ(ads->getAdIndex(), 1);
  EXPECT_FALSE(ads->showWQInterstitial());
  EXPECT_EQ(shownNode(), nullptr);
}

TEST_F(WQInterstitialTest, SwitchedOffShowsNothing) {
  havePicture("first.png");
  WQInterstitialManager* ads = loadAds();
  // The call leaves the manager off even with true as its argument, and the list of picture
  // addresses is empty too, so nothing is left to download.
  ads->setWQIsEnable(true);
  EXPECT_FALSE(ads->showWQInterstitial());
  EXPECT_TRUE(ads->getAllAdImgUrl().empty());
}

}  // namespace
