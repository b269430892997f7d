// The dialog ads: rotation across runs through the stored index, one showing per run from the
// main menu, and the switch-off.
#include <gtest/gtest.h>

#include "JsonText.h"
#include "OpsFixture.h"
#include "ops/WQDialogAdManager.h"

namespace {

using opstest::parseJson;

// These tests load a section of ads into the manager, ask it to show one, and read the platform's
// recorded lines to see which ad went out. The manager keeps the position of the next ad in the
// settings store, so restarting the game between showings moves through the list. Data must be
// loaded before an ad can be shown, and the once-per-run flag limits the main menu to one showing.
// The second ad has both a plain and an English text, which shows which of them wins.
constexpr const char* kThreeAds = R"({"wq_dialog_ad": {"is_ad_enable": true, "ad_list": [
    {"ad_msg": "zero", "ad_url": "https://a.example/0"},
    {"ad_msg_en": "one", "ad_msg": "uno", "ad_url": "https://a.example/1"},
    {"ad_msg": "two", "ad_url": "https://a.example/2"}]}})";

class WQDialogAdManagerTest : public opstest::OpsFixture {
 protected:
  // One run of the game up to the main menu's ad step.
  bool showOnMenu() {
    WQDialogAdManager* ads = WQDialogAdManager::getInstance();
    ads->setDataByJsonValue(parseJson(kThreeAds));
    ads->setIsOnlyShowOneTime(true);
    return ads->showWQDialogAd();
  }
};

// The fourth run proves the wrap: the index goes 0, 1, 2 and back to 0. The second line reads
// "one" and not "uno" because the member for the current language goes before the plain one.
TEST_F(WQDialogAdManagerTest, ThreeRunsShowTheThreeAdsInTurn) {
  for (int run = 0; run < 4; ++run) {
    EXPECT_TRUE(showOnMenu());
    restartGame();
  }
  EXPECT_EQ(platform_.lines,
            (std::vector<std::string>{
                "web:zero|https://a.example/0|0", "web:one|https://a.example/1|0",
                "web:two|https://a.example/2|0", "web:zero|https://a.example/0|0"}));
}

TEST_F(WQDialogAdManagerTest, SecondMenuVisitOfARunShowsNothing) {
  EXPECT_TRUE(showOnMenu());
  EXPECT_FALSE(WQDialogAdManager::getInstance()->showWQDialogAd());
  EXPECT_EQ(platform_.lines.size(), 1u);
  // The refused second visit leaves the index alone. It went from 0 to 1 with the first showing,
  // so no ad is skipped in the next run.
  EXPECT_EQ(WQDialogAdManager::getInstance()->getAdIndex(), 1);
}

TEST_F(WQDialogAdManagerTest, NothingIsShownWhileOffOrEmpty) {
  WQDialogAdManager* ads = WQDialogAdManager::getInstance();
  EXPECT_FALSE(ads->showWQDialogAd());
  ads->setDataByJsonValue(parseJson(R"({"wq_dialog_ad": {"is_ad_enable": true, "ad_list": []}})"));
  EXPECT_FALSE(ads->showWQDialogAd());
  ads->setDataByJsonValue(parseJson(kThreeAds));
  // Switching off outlasts a later switching on: the loaded list does not come back into use
  // through setWQIsEnable(true).
  ads->setWQIsEnable(false);
  ads->setWQIsEnable(true);
  EXPECT_FALSE(ads->showWQDialogAd());
  EXPECT_TRUE(platform_.lines.empty());
}

TEST_F(WQDialogAdManagerTest, StoredIndexOutOfRangeIsFoldedIntoTheList) {
  // A remainder alone does not fold negative values, since -1 % 3 is -1 in C++. INT32_MIN is the
  // hardest case because its negation does not fit an int.
  for (const int stored : {7, -1, INT32_MIN}) {
    ov::SettingsStore::getInstance()->setInt(data_dialog_ad_index, stored);
    // The stored value is written first and the instance released after it, so that the next
    // instance starts from that value.
    WQDialogAdManager::releaseInstance();
    platform_.lines.clear();
    WQDialogAdManager* ads = WQDialogAdManager::getInstance();
    ads->setDataByJsonValue(parseJson(kThreeAds));
    ASSERT_TRUE(ads->showWQDialogAd()) << stored;
    EXPECT_EQ(platform_.lines.size(), 1u) << stored;
    EXPECT_GE(ads->getAdIndex(), 0) << stored;
    EXPECT_LT(ads->getAdIndex(), 3) << stored;
  }
}

TEST_F(WQDialogAdManagerTest, SectionWithoutListKeepsTheListAndAListOfAnotherKindEmptiesIt) {
  WQDialogAdManager* ads = WQDialogAdManager::getInstance();
  ads->setDataByJsonValue(parseJson(kThreeAds));
  ads->setDataByJsonValue(parseJson(R"({"wq_dialog_ad": {"is_ad_enable": true}})"));
  EXPECT_TRUE(ads->showWQDialogAd());
  // The flag and the list are read independently. This section has no flag, so the ads stay
  // enabled, but its list is a text and leaves nothing to show.
  ads->setDataByJsonValue(parseJson(R"({"wq_dialog_ad": {"ad_list": "none"}})"));
  EXPECT_TRUE(ads->getIsAdEnable());
  EXPECT_FALSE(ads->showWQDialogAd());
}

}  // namespace
