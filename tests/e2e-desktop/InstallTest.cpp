// The game installed into a prefix of its own: the program, its resources, the menu entry, the
// icons and the metainfo in their standard places, the entry and metainfo passing their
// validators, and the installed program starting headless on its own resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class InstallTest : public ::testing::Test, public DesktopRun {};

TEST_F(InstallTest, TheInstalledGameIsCompleteValidAndFindsItsResources) {
  const std::string prefix = path("prefix");
  ASSERT_EQ(run({"--install", OREVAULT_BUILD_DIR, "--prefix", prefix}, OREVAULT_CMAKE_COMMAND), 0)
      << stdoutText() << stderrText();
  const std::string entry = prefix + "/share/applications/org.orevault.Orevault.desktop";
  const std::string metainfo = prefix + "/share/metainfo/org.orevault.Orevault.metainfo.xml";
  for (const std::string& file :
       {prefix + "/bin/orevault", prefix + "/share/orevault/res/comm.plist", entry, metainfo}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
  }
  for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix + "/share/icons/hicolor/" + size +
                                                 "/apps/org.orevault.Orevault.png"))
        << size;
  }
  EXPECT_FALSE(std::filesystem::exists(prefix + "/share/orevault/res/icons"));

  EXPECT_EQ(run({entry}, "desktop-file-validate"), 0) << stdoutText() << stderrText();
  EXPECT_EQ(run({"validate", "--no-net", metainfo}, "appstreamcli"), 0)
      << stdoutText() << stderrText();

  ASSERT_EQ(run({"--headless", "--data-dir", path("data"), "--frames", "120", "--screenshot",
                 path("installed.png")},
                prefix + "/bin/orevault"),
            0)
      << stderrText();
  EXPECT_EQ(stderrText().find("missing"), std::string::npos) << stderrText();
  const auto shot = load(path("installed.png"));
  ASSERT_TRUE(shot);
  // The main menu is drawn: many colours, not an empty window.
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(shot->pixels);
  for (int i = 0; i < shot->w * shot->h; i += 97) colours.insert(pixels[i]);
  EXPECT_GT(colours.size(), 100u);
}

}  // namespace
