// Links reach the browser command as one argument each, never through a shell, and only web
// links are opened at all.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/StandInBrowser.h"
#include "host/OpenableLink.h"
#include "platform/PlatformSides.h"
#include "platform/WQPlatformHandler.h"
#include "support/ScratchFolder.h"

namespace {

using namespace std::chrono_literals;

class DesktopBrowserTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    DesktopBrowser::setCommand(browser_.command());
  }
  void TearDown() override {
    DesktopBrowser::setCommand("");
    PlatformSides::setDesktopSide(nullptr);
  }

  // Must stay declared before browser_, whose initializer uses this folder's path: members are
  // built in the order of their declaration.
  ovtest::ScratchFolder folder_;
  StandInBrowser browser_{folder_.path()};
};

TEST_F(DesktopBrowserTest, ALinkWithSpacesAndShellCharactersArrivesAsOneArgumentAndRunsNothing) {
  // Each shell construct in the link below would create this file if a shell ever read the link.
  const std::string marker = folder_.path() + "pwned";
  const std::string url = "https://example.com/a b?q=1&r=2;touch " + marker + "|$(touch " + marker +
                          ")`touch " + marker + "` 'x\" > " + marker;
  ASSERT_TRUE(DesktopBrowser::open(url));
  // Waiting for the arguments comes first: the command has then started, so the missing marker
  // file means something.
  EXPECT_EQ(browser_.waitForArguments(), StandInBrowser::oneArgument(url));
  EXPECT_FALSE(ov::FileUtils::getInstance()->isFileExist(marker));
}

TEST_F(DesktopBrowserTest, OnlyWebLinksAreOpened) {
  struct LinkCase {
    const char* url;
    bool openable;
  };
  // The scheme is matched without regard to case. A leading dash, which a command could read as an
  // option, and control characters such as a newline or a tab make a link unfit.
  const LinkCase cases[] = {
      {"http://example.com/", true},
      {"HTTPS://example.com/path?x=1", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/", false},
      {"-https://example.com/", false},
      {"https://example.com/\nsecond line", false},
      {"https://example.com/\ttab", false},
      {"", false},
  };
  for (const LinkCase& c : cases) {
    EXPECT_EQ(isOpenableLink(c.url), c.openable) << c.url;
  }
  // The prefix alone is 20 bytes, so this otherwise valid link is 20 bytes over the limit.
  EXPECT_FALSE(isOpenableLink("https://example.com/" + std::string(kMaxOpenableLinkBytes, 'a')));
}

TEST_F(DesktopBrowserTest, ARefusedLinkNeverStartsTheCommand) {
  EXPECT_FALSE(DesktopBrowser::open("file:///etc/passwd"));
  DesktopPlatform::install();
  WQPlatformHandler::openWebUrl("javascript:alert(1)");
  // The absence of a start can only be watched for a limited time, so this covers both refused
  // links with one short wait.
  EXPECT_FALSE(browser_.ranWithin(300ms));
}

TEST_F(DesktopBrowserTest, TheDesktopSideOpensTheGamesLinksInTheBrowser) {
  DesktopPlatform::install();
  WQPlatformHandler::openWebUrl("https://www.kestrun.com/more games");
  EXPECT_EQ(browser_.waitForArguments(),
            StandInBrowser::oneArgument("https://www.kestrun.com/more games"));
}

TEST_F(DesktopBrowserTest, AMissingCommandIsReportedAsNotOpened) {
  DesktopBrowser::setCommand(folder_.path() + "no-such-browser");
  EXPECT_FALSE(DesktopBrowser::open("https://example.com/"));
}

}  // namespace
