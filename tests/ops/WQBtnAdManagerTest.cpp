// The button ads: which ad the buttons show, readiness from the downloaded pictures, and the
// rotation after a tap.
#include <gtest/gtest.h>

#include "AdNodeFixture.h"
#include "JsonText.h"
#include "ops/WQBtnAdManager.h"

namespace {

using opstest::parseJson;

// Drives the button ad manager on its own, with no button on stage. The tests put picture files in
// place, hand the manager a parsed document, run checkAdReadyStatus and then read the index it
// settled on. The order matters, since it is the check that turns pictures on disk into ready ads.
class WQBtnAdManagerTest : public opstest::AdNodeFixture {};

TEST_F(WQBtnAdManagerTest, TapsAlternateBetweenTwoReadyAds) {
  haveButtonPicturesOf('a');
  haveButtonPicturesOf('b');
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoButtonAds));
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 0);
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 1);
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
}

// Ad a has its normal picture but not its pressed one, which leaves it unready, so the check
// settles on index 1.
TEST_F(WQBtnAdManagerTest, FirstReadyAdIsShownWhileTheEarlierOnesLackPictures) {
  haveButtonPicturesOf('b');
  havePicture("a_nor.png");
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoButtonAds));
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 1);
  EXPECT_FALSE(ads->getBtnAdDataByIndex(0)->getIsAdReady());
  // The shown ad stays while it is ready, even once the first one's pictures arrive.
  havePicture("a_dow.png");
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 1);
}

// Only ad a has pictures, so the tap finds no ready ad to move to and stays at 0.
TEST_F(WQBtnAdManagerTest, TapWithOneAdOrAnUnreadyNextAdKeepsTheAd) {
  haveButtonPicturesOf('a');
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoButtonAds));
  ads->checkAdReadyStatus();
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
  // With the list emptied, a tap must cope with having no ad at all, and asking for ad 0 gives
  // nullptr.
  ads->cleanUp();
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
  EXPECT_EQ(ads->getBtnAdDataByIndex(0), nullptr);
}

TEST_F(WQBtnAdManagerTest, AdWithoutPictureUrlsIsReadyAtOnce) {
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(
      R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [{"click_url": "https://a.example/"}]}})"));
  // No URLs means no picture to wait for, so the check marks the ad ready with nothing on disk.
  EXPECT_TRUE(ads->getAllAdImgUrl().empty());
  ads->checkAdReadyStatus();
  EXPECT_TRUE(ads->getBtnAdDataByIndex(0)->getIsAdReady());
}

TEST_F(WQBtnAdManagerTest, PictureUrlsAreListedOnlyWhileTheAdsAreOn) {
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoButtonAds));
  EXPECT_EQ(ads->getAllAdImgUrl(),
            (std::vector<std::string>{"http://h/a_nor.png", "http://h/a_dow.png",
                                      "http://h/b_nor.png", "http://h/b_dow.png"}));
  // True means switched off here, despite the name, and the URL list empties with it.
  ads->setWQIsEnable(true);
  EXPECT_TRUE(ads->getAllAdImgUrl().empty());
}

}  // namespace
