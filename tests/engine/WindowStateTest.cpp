// The window's place, size and fullscreen state kept between runs, and files that are not ours.
#include <gtest/gtest.h>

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

}  // namespace
