// The game installed into a prefix of its own: the program, its resources, the menu entry, the
// icons and the metainfo in their standard places, the entry and metainfo passing their
// validators, and the installed program starting headless on its own resources. The same from
// the Debian package, unpacked into a scratch root after lintian found no error in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class InstallTest : public ::testing::Test, public DesktopRun {
 protected:
  // Runs the program headless for two seconds; it must draw the main menu from its own files.
  void expectStartsOnItsOwnResources(const std::string& program) {
    ASSERT_EQ(run({"--headless", "--data-dir", path("data"), "--frames", "120", "--screenshot",
                   path("installed.png")},
                  program),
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
};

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

  expectStartsOnItsOwnResources(prefix + "/bin/orevault");
}

TEST_F(InstallTest, TheDebianPackagePassesLintianAndItsGameStartsFromAScratchRoot) {
  const std::string out = path("package");
  ASSERT_EQ(run({"-G", "DEB", "-B", out, "--config",
                 std::string(OREVAULT_BUILD_DIR) + "/CPackConfig.cmake"},
                OREVAULT_CPACK_COMMAND),
            0)
      << stdoutText() << stderrText();
  std::string deb;
  for (const auto& entry : std::filesystem::directory_iterator(out)) {
    if (entry.path().extension() == ".deb") deb = entry.path().string();
  }
  ASSERT_FALSE(deb.empty()) << stdoutText();

  // The libraries come from the program itself, not from a list kept by hand.
  ASSERT_EQ(run({"-f", deb, "Depends"}, "dpkg-deb"), 0) << stderrText();
  EXPECT_NE(stdoutText().find("libsdl2-2.0-0"), std::string::npos) << stdoutText();
  EXPECT_EQ(run({"--fail-on", "error", deb}, "lintian"), 0) << stdoutText() << stderrText();

  const std::string root = path("root");
  ASSERT_EQ(run({"-x", deb, root}, "dpkg-deb"), 0) << stderrText();
  for (const char* file : {"/usr/share/applications/org.orevault.Orevault.desktop",
                           "/usr/share/metainfo/org.orevault.Orevault.metainfo.xml",
                           "/usr/share/icons/hicolor/256x256/apps/org.orevault.Orevault.png",
                           "/usr/share/doc/orevault/copyright"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(root + file)) << file;
  }
  expectStartsOnItsOwnResources(root + "/usr/games/orevault");
}

}  // namespace
