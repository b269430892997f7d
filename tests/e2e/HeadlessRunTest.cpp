// The program run headless from the outside: screenshots, scripts and its answers to mistakes.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

class HeadlessRunTest : public ::testing::Test {
 protected:
  // Runs the program with the arguments (and a data folder of the test's own); returns its
  // exit code, or -1 when it did not exit normally. Its stdout and stderr go to stdoutText()
  // and stderrText().
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", folder_.path() + "data"});
    return spinetest::runProgram(std::move(args), path("stderr.txt"), path("stdout.txt"));
  }
  std::string path(const std::string& name) const { return folder_.path() + name; }
  std::string stdoutText() const { return readText("stdout.txt"); }
  std::string stderrText() const { return readText("stderr.txt"); }
  std::string readText(const std::string& name) const {
    std::ifstream in(path(name));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void writeFile(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
  }

  using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  static SurfacePtr load(const std::string& file) {
    return SurfacePtr(IMG_Load(file.c_str()), &SDL_FreeSurface);
  }

 private:
  ovtest::ScratchFolder folder_;
};

TEST_F(HeadlessRunTest, WritesAScreenshotOfTheWholeWindowAfterTheLastFrame) {
  // One second in, the start-up logo is on screen.
  ASSERT_EQ(run({"--headless", "--frames", "60", "--screenshot", path("out.png")}), 0)
      << stderrText();
  SurfacePtr shot = load(path("out.png"));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1136);
  EXPECT_EQ(shot->h, 640);
  // Something was drawn: a cleared window would be one colour.
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_ARGB8888, 0),
                    &SDL_FreeSurface);
  std::set<Uint32> colours;
  for (int y = 0; y < pixels->h; y += 16) {
    for (int x = 0; x < pixels->w; x += 16) {
      colours.insert(static_cast<const Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x]);
    }
  }
  EXPECT_GE(colours.size(), 2u);
}

TEST_F(HeadlessRunTest, AScriptTakesItsScreenshotsInsideTheScreenshotFolderAndQuits) {
  writeFile("run.txt", "at 0.25 tap 568 320\nat 0.5 screenshot mid.png\nat 1.0 quit\n");
  ASSERT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("")}), 0)
      << stderrText();
  SurfacePtr shot = load(path("mid.png"));
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1136);
  // A PNG already there is taken again.
  ASSERT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("")}), 0)
      << stderrText();
}

// A script someone sent may not write outside the screenshot folder, nor over a file that is no
// PNG: the run says so in one line and fails, and the file stays as it was.
TEST_F(HeadlessRunTest, AScriptsScreenshotNeverLeavesItsFolderNorOverwritesAnotherFile) {
  const struct {
    std::string name;
    std::string message;
  } refused[] = {
      {path("outside.png"), "is an absolute path"},
      {"../outside.png", "leads out of the screenshot folder"},
      {"shots/../../outside.png", "leads out of the screenshot folder"},
  };
  for (const auto& c : refused) {
    writeFile("run.txt", "at 0.5 screenshot " + c.name + "\nat 1.0 quit\n");
    EXPECT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("shots")}),
              2)
        << c.name;
    const std::string error = stderrText();
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    EXPECT_FALSE(std::filesystem::exists(path("outside.png"))) << c.name;
  }
  std::filesystem::create_directories(path("shots"));
  writeFile("shots/.bashrc", "alias ls='ls --color'\n");
  writeFile("run.txt", "at 0.5 screenshot .bashrc\nat 1.0 quit\n");
  EXPECT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("shots")}), 1);
  EXPECT_NE(stderrText().find("screenshot " + path("shots/.bashrc") + " not taken"),
            std::string::npos)
      << stderrText();
  EXPECT_EQ(readText("shots/.bashrc"), "alias ls='ls --color'\n");
}

TEST_F(HeadlessRunTest, StatsReportTheDrawCallsAndQuadsOfADrawnFrame) {
  ASSERT_EQ(run({"--headless", "--frames", "60", "--stats"}), 0) << stderrText();
  // One second in the start-up logo is drawn: at least one call with at least one quad.
  const std::regex line("frame 60: ([0-9]+) draw calls, ([0-9]+) quads\n");
  std::smatch match;
  const std::string out = stdoutText();
  ASSERT_TRUE(std::regex_search(out, match, line)) << out;
  EXPECT_GE(std::stoi(match[1]), 1);
  EXPECT_GE(std::stoi(match[2]), 1);
}

TEST_F(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  EXPECT_EQ(run({"--headless", "--frames", "2", "--screenshot", path("no/such/folder/x.png")}), 1);
  EXPECT_NE(stderrText().find("cannot save screenshot"), std::string::npos) << stderrText();
}

TEST_F(HeadlessRunTest, MistakesStopTheRunWithExitCodeTwoAndAMessage) {
  writeFile("bad.txt", "at 0.5 tap 1 2\nat 1.0 fly 3 4\n");
  EXPECT_EQ(run({"--headless", "--script", path("bad.txt")}), 2);
  EXPECT_NE(stderrText().find("line 2: unknown command 'fly'"), std::string::npos) << stderrText();
  EXPECT_EQ(run({"--headless", "--no-such-option"}), 2);
  EXPECT_NE(stderrText().find("unknown option '--no-such-option'"), std::string::npos);
}

}  // namespace
