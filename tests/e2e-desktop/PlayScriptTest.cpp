// ./play.sh without a display: its arguments still reach the game, which then runs headless, and
// with none it prints the headless example README gives. The script runs in a copy of the
// checkout's layout whose install, build and game steps are stand-ins that note what they got.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "e2e-desktop/DesktopRun.h"

namespace {

using desktoptest::DesktopRun;

class PlayScriptTest : public ::testing::Test, public DesktopRun {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::create_directories(path("checkout/scripts"));
    fs::create_directories(path("checkout/build"));
    fs::create_directories(path("bin"));
    fs::copy_file(std::string(OREVAULT_SOURCE_DIR) + "/play.sh", path("checkout/play.sh"));
    standIn("checkout/scripts/install-deps.sh", "exit 0");
    standIn("bin/cmake", "exit 0");
    standIn("checkout/build/orevault", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/../args.txt\"");
  }

  void standIn(const std::string& name, const std::string& body) {
    write(name, "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(path(name), std::filesystem::perms::owner_all);
  }

  // Runs the script without a display, with the stand-in cmake first on PATH.
  int play(std::vector<std::string> args) {
    std::vector<std::string> command = {"-u",
                                        "DISPLAY",
                                        "-u",
                                        "WAYLAND_DISPLAY",
                                        "PATH=" + path("bin") + ":" + std::getenv("PATH"),
                                        "bash",
                                        path("checkout/play.sh")};
    command.insert(command.end(), args.begin(), args.end());
    return run(command, "env");
  }
};

TEST_F(PlayScriptTest, WithoutADisplayTheArgumentsReachTheGameRunningHeadless) {
  ASSERT_EQ(play({"--lang", "fr", "--frames", "60"}), 0) << stderrText();
  EXPECT_EQ(read(path("checkout/args.txt")), "--headless\n--lang\nfr\n--frames\n60\n");

  ASSERT_EQ(play({"--headless", "--frames", "60"}), 0) << stderrText();
  EXPECT_EQ(read(path("checkout/args.txt")), "--headless\n--frames\n60\n") << "not twice";
}

TEST_F(PlayScriptTest, WithoutADisplayOrArgumentsItShowsTheExampleOfReadme) {
  ASSERT_EQ(play({}), 0) << stderrText();
  EXPECT_FALSE(std::filesystem::exists(path("checkout/args.txt")));
  const std::string hint = stdoutText();
  const std::string example = "./play.sh --headless --frames 240 --screenshot menu.png";
  EXPECT_NE(hint.find(example), std::string::npos) << hint;
  EXPECT_NE(read(std::string(OREVAULT_SOURCE_DIR) + "/README.md").find("`" + example + "`"),
            std::string::npos);
}

}  // namespace
