// The button ads: which ad the buttons show, readiness from the downloaded pictures, and the
// rotation after a tap.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "JsonText.h"
#include "OpsFixture.h"
#include "lib/ad/WQBtnAdManager.h"

namespace {

using opstest::parseJson;

constexpr const char* kTwoAds = R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [
    {"nor_ad_url": "http://h/a_nor.png", "dow_ad_url": "http://h/a_dow.png",
     "click_url": "https://a.example/"},
    {"nor_ad_url": "http://h/b_nor.png", "dow_ad_url": "http://h/b_dow.png",
     "click_url": "https://b.example/"}]}})";

class WQBtnAdManagerTest : public opstest::OpsFixture {
 protected:
  void havePicture(const std::string& name) {
    std::filesystem::create_directories(adImgFolder());
    std::ofstream(adImgFolder() + name) << "png";
  }
  void havePicturesOf(char ad) {
    havePicture(std::string(1, ad) + "_nor.png");
    havePicture(std::string(1, ad) + "_dow.png");
  }
};

TEST_F(WQBtnAdManagerTest, TapsAlternateBetweenTwoReadyAds) {
  havePicturesOf('a');
  havePicturesOf('b');
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoAds));
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 0);
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 1);
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
}

TEST_F(WQBtnAdManagerTest, FirstReadyAdIsShownWhileTheEarlierOnesLackPictures) {
  havePicturesOf('b');
  havePicture("a_nor.png");
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoAds));
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 1);
  EXPECT_FALSE(ads->getBtnAdDataByIndex(0)->getIsAdReady());
  // The shown ad stays while it is ready, even once the first one's pictures arrive.
  havePicture("a_dow.png");
  ads->checkAdReadyStatus();
  EXPECT_EQ(ads->getAdIndex(), 1);
}

TEST_F(WQBtnAdManagerTest, TapWithOneAdOrAnUnreadyNextAdKeepsTheAd) {
  havePicturesOf('a');
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoAds));
  ads->checkAdReadyStatus();
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
  ads->cleanUp();
  ads->btnAdClicked();
  EXPECT_EQ(ads->getAdIndex(), 0);
  EXPECT_EQ(ads->getBtnAdDataByIndex(0), nullptr);
}

TEST_F(WQBtnAdManagerTest, AdWithoutPictureUrlsIsReadyAtOnce) {
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(
      R"({"wq_btn_ad": {"is_ad_enable": true, "ad_list": [{"click_url": "https://a.example/"}]}})"));
  EXPECT_TRUE(ads->getAllAdImgUrl().empty());
  ads->checkAdReadyStatus();
  EXPECT_TRUE(ads->getBtnAdDataByIndex(0)->getIsAdReady());
}

TEST_F(WQBtnAdManagerTest, PictureUrlsAreListedOnlyWhileTheAdsAreOn) {
  WQBtnAdManager* ads = WQBtnAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kTwoAds));
  EXPECT_EQ(ads->getAllAdImgUrl(),
            (std::vector<std::string>{"http://h/a_nor.png", "http://h/a_dow.png",
                                      "http://h/b_nor.png", "http://h/b_dow.png"}));
  ads->setWQIsEnable(true);
  EXPECT_TRUE(ads->getAllAdImgUrl().empty());
}

}  // namespace
