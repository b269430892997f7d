// The platform hooks: the bridge's fallbacks while nothing is installed, and only web links ever
// reaching the browser.
#include <gtest/gtest.h>

#include "OpsFixture.h"
#include "ops/WQConfigPlatform.h"

namespace {

// Calls the static platform bridge and reads what got through from platform_.lines, which the
// fixture's hooks fill. With the hooks removed, the queries return fixed values and the actions do
// nothing.
class WQConfigPlatformTest : public opstest::OpsFixture {};

TEST_F(WQConfigPlatformTest, WithoutHooksTheBridgesFallbacksApply) {
  // An empty set of hooks replaces the fixture's recording ones, so platform_ hears of nothing
  // afterwards.
  WQConfigPlatform::install({});
  EXPECT_EQ(WQConfigPlatform::getChannelId(), "kestrun");
  EXPECT_EQ(WQConfigPlatform::getAppVersion(), "1.0.0");
  WQConfigPlatform::showCommentDialog("info");
  WQConfigPlatform::openWebUrl("https://a.example/");
  EXPECT_TRUE(platform_.lines.empty());
}

TEST_F(WQConfigPlatformTest, OnlyWebLinksAreOpenedOrOffered) {
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "/tmp/x"}) {
    WQConfigPlatform::openWebUrl(link);
  }
  EXPECT_TRUE(platform_.lines.empty());
  WQConfigPlatform::openWebUrl("https://a.example/");
  // A link that is not a web link is blanked, but the dialog still appears with its message, hence
  // the empty field in the recorded line.
  WQConfigPlatform::showWebDialog("Try it", "file:///etc/passwd", false);
  WQConfigPlatform::showWebDialog("Update", "https://u.example/", true);
  EXPECT_EQ(platform_.lines, (std::vector<std::string>{"open:https://a.example/", "web:Try it||0",
                                                       "web:Update|https://u.example/|1"}));
}

}  // namespace
