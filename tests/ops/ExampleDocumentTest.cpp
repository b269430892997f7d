// The example document shipped for operators reads as its README says, on this game's version.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ConfigNetFixture.h"

namespace {

// Serves the example configuration file from the test server, lets the manager fetch and read it,
// and checks which promotions end up switched on and which stay off.
class ExampleDocumentTest : public opstest::ConfigNetFixture {};

TEST_F(ExampleDocumentTest, SwitchesOnItsPromotionsForTheDesktopVersion) {
  std::ifstream in(OREVAULT_EXAMPLE_CONFIG, std::ios::binary);
  ASSERT_TRUE(in.good());
  const std::string document{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Replaces the fixture's 2.0.0. The platform hook reads this field when it is called, so it must
  // be set before the document is fetched and read.
  platform_.appVersion = "1.0.0";
  WQConfigManager* manager = startWithDocument(document);

  EXPECT_FALSE(manager->getIsEnable());
  EXPECT_TRUE(manager->getCommentData()->getIsCommentEnable());
  EXPECT_EQ(manager->getCommentData()->getCommentReward(), 500u);
  EXPECT_TRUE(manager->getShareData()->getIsShareEnable());
  EXPECT_FALSE(manager->getUpdateData()->getIsEnableUpdate());
  EXPECT_TRUE(WQChannelData::getInstance()->getIsShowFreeGoldBtn());
  // The document must hold a member for the fixture's channel id, "kestrun", for this to hold.
  EXPECT_TRUE(WQChannelData::getInstance()->getIsShowShareBtn());  // from the channel member
  EXPECT_TRUE(WQBtnAdManager::getInstance()->getIsAdEnable());
  EXPECT_TRUE(WQDialogAdManager::getInstance()->getIsAdEnable());
  EXPECT_FALSE(WQInterstitialManager::getInstance()->getIsAdEnable());
}

}  // namespace
