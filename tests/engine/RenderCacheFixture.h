// A resource folder of its own for each test, searched first, with the render caches emptied
// before and after so tests never see each other's pictures.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/ResourceReset.h"
#include "support/ScratchFolder.h"
#include "support/SheetFiles.h"

namespace ovtest {

class RenderCacheFixture : public ::testing::Test {
 protected:
  void SetUp() override { useFreshResources({folder_.path()}); }
  void TearDown() override { resetServices(); }

  // Path inside the test's resource folder.
  std::string resource(const std::string& name) const { return folder_.path() + name; }
  // A sheet "<stem>.plist" with texture "<stem>.png" of 64 x 64 pixels.
  void writeSheet(const std::string& stem, const std::vector<SheetFrame>& frames) {
    ASSERT_TRUE(writePng(resource(stem + ".png"), 64, 64));
    ASSERT_TRUE(writeText(resource(stem + ".plist"), framesFileText(frames, stem + ".png")));
  }

 private:
  ScratchFolder folder_;
};

}  // namespace ovtest
