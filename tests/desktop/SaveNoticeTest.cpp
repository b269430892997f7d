// The notice that progress cannot be saved, for a folder that takes files: silent on its own,
// and reported once when the host says it keeps nothing (a browser in private mode).
#include <gtest/gtest.h>

#include <string>

#include "engine/LogCapture.h"
#include "host/SaveNotice.h"
#include "support/EngineFixture.h"

namespace {

struct RefusalCase {
  const char* name;
  const char* refusal;  // what the host reported; empty for nothing
  long reports;         // lines saying progress cannot be saved, after two checks
};

constexpr RefusalCase kCases[] = {
    {"NothingRefused", "", 0},
    {"HostRefused", "the browser keeps no data for this page", 1},
};

class SaveNoticeTest : public ovtest::EngineFixture,
                       public ::testing::WithParamInterface<RefusalCase> {
 protected:
  void TearDown() override {
    SaveNotice::reportRefusal("");
    EngineFixture::TearDown();
  }
};

TEST_P(SaveNoticeTest, AHostsRefusalIsReportedOnceWhereTheFolderItselfTakesFiles) {
  const RefusalCase& c = GetParam();
  std::string problem;
  ASSERT_TRUE(SaveNotice::canSave(dataFolder() + "settings.store", problem)) << problem;
  ovtest::LogCapture log;
  SaveNotice::reportRefusal(c.refusal);
  SaveNotice notice;
  notice.check();
  notice.check();
  EXPECT_EQ(log.count("progress cannot be saved"), c.reports);
  if (c.reports > 0) {
    EXPECT_EQ(log.count(c.refusal), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, SaveNoticeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
