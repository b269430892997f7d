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
// PNG, nor under a name that is no PNG's: the run says so in one line and fails, and the file
// stays as it was.
TEST_F(HeadlessRunTest, AScriptsScreenshotNeverLeavesItsFolderNorOverwritesAnotherFile) {
  const struct {
    std::string name;
    std::string message;
  } refused[] = {
      {path("outside.png"), "is an absolute path"},
      {"../outside.png", "leads out of the screenshot folder"},
      {"shots/../../outside.png", "leads out of the screenshot folder"},
      {".bashrc_like", "is no PNG name"},
      {".hidden.png", "is no PNG name"},
      {"notes.txt", "is no PNG name"},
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

  // Files of the right name that must stay as they are: one that is no PNG, and one reached
  // through a folder inside the screenshot folder that is a link to elsewhere.
  std::filesystem::create_directories(path("shots"));
  std::filesystem::create_directories(path("elsewhere"));
  writeFile("shots/notes.png", "alias ls='ls --color'\n");
  writeFile("elsewhere/victim.png", "\x89PNG\r\n\x1a\n a picture of someone else's");
  std::filesystem::create_directory_symlink(path("elsewhere"), path("shots/out"));
  for (const std::string& name : {std::string("notes.png"), std::string("out/victim.png")}) {
    writeFile("run.txt", "at 0.5 screenshot " + name + "\nat 1.0 quit\n");
    EXPECT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("shots")}),
              1)
        << name;
    EXPECT_NE(stderrText().find("screenshot " + path("shots/" + name) + " not taken"),
              std::string::npos)
        << stderrText();
  }
  EXPECT_EQ(readText("shots/notes.png"), "alias ls='ls --color'\n");
  EXPECT_EQ(readText("elsewhere/victim.png"), "\x89PNG\r\n\x1a\n a picture of someone else's");

  // A second name of another file is replaced by the screenshot, never written through.
  std::filesystem::create_hard_link(path("elsewhere/victim.png"), path("shots/linked.png"));
  writeFile("run.txt", "at 0.5 screenshot linked.png\nat 1.0 quit\n");
  ASSERT_EQ(run({"--headless", "--script", path("run.txt"), "--screenshot-dir", path("shots")}), 0)
      << stderrText();
  EXPECT_NE(load(path("shots/linked.png")), nullptr);
  EXPECT_EQ(readText("elsewhere/victim.png"), "\x89PNG\r\n\x1a\n a picture of someone else's");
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

// On a full disk (a file size limit below a screenshot's size) the run says so and fails, and no
// piece of the picture stays behind; the saves that fail beside it end nothing either.
TEST_F(HeadlessRunTest, AScreenshotOnAFullDiskFailsTheRunAndLeavesNoPiece) {
  const int status = spinetest::runProgram(
      {"-c", "ulimit -f 4 && exec \"$0\" \"$@\"", OREVAULT_EXECUTABLE, "--data-dir",
       path("data"), "--headless", "--frames", "60", "--screenshot", path("full.png")},
      path("stderr.txt"), path("stdout.txt"), "/bin/sh");
  EXPECT_EQ(status, 1) << stderrText();
  EXPECT_NE(stderrText().find("cannot save screenshot " + path("full.png")), std::string::npos)
      << stderrText();
  for (const auto& entry : std::filesystem::directory_iterator(path(""))) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("full.png")) << entry.path();
  }
}

TEST_F(HeadlessRunTest, MistakesStopTheRunWithExitCodeTwoAndAMessage) {
  writeFile("bad.txt", "at 0.5 tap 1 2\nat 1.0 fly 3 4\n");
  EXPECT_EQ(run({"--headless", "--script", path("bad.txt")}), 2);
  EXPECT_NE(stderrText().find("line 2: unknown command 'fly'"), std::string::npos) << stderrText();
  // A device or a folder is no script: it is refused at once, never read without end.
  for (const std::string& script : {std::string("/dev/zero"), path("")}) {
    EXPECT_EQ(run({"--headless", "--script", script}), 2) << script;
    EXPECT_NE(stderrText().find("cannot read script"), std::string::npos) << stderrText();
  }
  EXPECT_EQ(run({"--headless", "--no-such-option"}), 2);
  EXPECT_NE(stderrText().find("unknown option '--no-such-option'"), std::string::npos);
  // An unusable language is named without its raw bytes: no escape sequence reaches the terminal.
  ASSERT_EQ(run({"--headless", "--frames", "1", "--lang", "\x1b[31mzz\xff"}), 0) << stderrText();
  EXPECT_NE(stderrText().find("\"\\x1b[31mzz\\xff\""), std::string::npos) << stderrText();
  EXPECT_EQ(stderrText().find('\x1b'), std::string::npos);
}

}  // namespace
