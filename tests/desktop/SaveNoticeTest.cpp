// The notice that progress cannot be saved, for a folder that takes files: silent on its own,
// reported once when the host says it keeps nothing (a browser in private mode, or one whose
// storage refused a copy), and over once the host keeps a save again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "host/SaveNotice.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct HostCase {
  const char* name;
  std::vector<std::string> reports;  // what the host said of its saves, in order ("" kept)
  long logged;                       // lines saying progress cannot be saved
  bool failingAfter;
};

const HostCase kCases[] = {
    {"NothingRefused", {""}, 0, false},
    {"HostRefused", {"the browser keeps no data for this page"}, 1, true},
    {"RefusedTwiceIsOneTelling", {"the disk is full", "the disk is full"}, 1, true},
    {"RefusedThenKept", {"the browser did not keep the last save", ""}, 1, false},
};

class SaveNoticeTest : public ovtest::EngineFixture,
                       public ::testing::WithParamInterface<HostCase> {
 protected:
  void TearDown() override {
    SaveNotice::reportHostSave("");
    EngineFixture::TearDown();
  }
};

TEST_P(SaveNoticeTest, WhatTheHostKeepsDecidesWhereTheFolderItselfTakesFiles) {
  const HostCase& c = GetParam();
  std::string problem;
  ASSERT_TRUE(SaveNotice::canSave(dataFolder() + "settings.store", problem)) << problem;
  ovtest::LogCapture log;
  SaveNotice notice;
  notice.check();
  for (const std::string& report : c.reports) {
    SaveNotice::reportHostSave(report);
    notice.update(kFrame, nullptr);
    notice.update(kFrame, nullptr);
  }
  EXPECT_EQ(log.count("progress cannot be saved"), c.logged);
  EXPECT_EQ(notice.failing(), c.failingAfter);
  if (c.logged > 0) {
    EXPECT_EQ(log.count(c.reports.front()), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(HostReports, SaveNoticeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
