// The window's place, size and fullscreen state kept between runs, and files that are not ours.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/WindowState.h"
#include "support/ScratchFolder.h"

namespace {

TEST(WindowStateTest, ASavedStateReadsBackAsItWas) {
  ovtest::ScratchFolder folder;
  const std::string path = folder.path() + ov::WindowState::kFileName;
  const ov::WindowState saved{-40, 120, 1400, 790, true};
  ASSERT_TRUE(saved.save(path));
  const auto loaded = ov::WindowState::load(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->x, -40);
  EXPECT_EQ(loaded->y, 120);
  EXPECT_EQ(loaded->width, 1400);
  EXPECT_EQ(loaded->height, 790);
  EXPECT_TRUE(loaded->fullscreen);
}

TEST(WindowStateTest, AMissingOrForeignFileGivesNoState) {
  ovtest::ScratchFolder folder;
  EXPECT_FALSE(ov::WindowState::load(folder.path() + "none"));
  const char* foreign[] = {
      "",          "10 10 800",        "10 10 800 600 2", "10 10 12 600 0", "10 10 800 600 0 extra",
      "a b c d e", "10 10 99999 600 0"};
  for (const char* text : foreign) {
    const std::string path = folder.path() + "state";
    std::ofstream(path) << text << "\n";
    EXPECT_FALSE(ov::WindowState::load(path)) << text;
  }
}

TEST(WindowStateTest, AStateThatCannotBeWrittenIsReported) {
  ovtest::ScratchFolder folder;
  EXPECT_FALSE((ov::WindowState{0, 0, 800, 600, false}.save(folder.path() + "no/such/file")));
}

// Whatever stands at the state's name in the data folder: a FIFO is never waited on, and a
// link is replaced by the saved state while what it points to stays as it was.
TEST(WindowStateTest, AFifoOrALinkAtItsNameNeitherBlocksNorLeadsElsewhere) {
  ovtest::ScratchFolder folder;
  const std::string path = folder.path() + ov::WindowState::kFileName;
  const ov::WindowState state{10, 20, 800, 600, false};
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(ov::WindowState::load(path));
  ASSERT_TRUE(state.save(path));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));

  const std::string victim = folder.path() + "victim.txt";
  std::ofstream(victim) << "keep me\n";
  std::filesystem::remove(path);
  std::filesystem::create_symlink(victim, path);
  ASSERT_TRUE(state.save(path));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
  std::ifstream kept(victim);
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ(line, "keep me");
  ASSERT_TRUE(ov::WindowState::load(path));
  EXPECT_EQ(ov::WindowState::load(path)->width, 800);
}

}  // namespace
