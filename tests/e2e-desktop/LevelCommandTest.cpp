// "orevault level --code": a good code gets its fairness report as JSON with every player's
// figures, a bad one a single line naming what is wrong and its own exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include "e2e-desktop/DesktopRun.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/WorkshopLevel.h"

namespace {

using desktoptest::DesktopRun;

// Deriving from DesktopRun lets the tests call run, stdoutText and stderrText directly; gtest
// builds a new fixture for each test, so each has its own folder_.
class LevelCommandTest : public ::testing::Test, public DesktopRun {};

// Both tests start from this level, and the first expects a field_value of 1760 for it, so check
// that figure when the items change.
WorkshopLevel goldRush() {
  WorkshopLevel level;
  level.map = 0;
  level.target = 600;
  level.items = {{25, 300, 120}, {25, 500, 120}, {25, 700, 120},  {24, 400, 250},
                 {24, 600, 250}, {27, 800, 250}, {102, 500, 380}, {252, -50, 300}};
  return level;
}

TEST_F(LevelCommandTest, AGoodCodeGetsItsReportWithEveryPlayer) {
  const std::string code = LevelCode::encode(goldRush());
  ASSERT_EQ(run({"level", "--code", code, "--seeds", "2", "--progress"}), 0) << stderrText();
  const std::string out = stdoutText();
  // Two seeds for each of three players make six progress lines, and the report is the seventh.
  EXPECT_EQ(std::ranges::count(out, '\n'), 7) << out;  // six games, then the report
  // Searching from size - 2 steps over the final newline and finds the one before the report: for
  // "a\nb\n" it finds index 1, so the substring is "b\n".
  const std::string report = out.substr(out.rfind('\n', out.size() - 2) + 1);
  for (const std::string& key :
       std::vector<std::string>{"\"verdict\":\"", "\"player\":\"casual\"", "\"player\":\"skilled\"",
                                "\"player\":\"expert\"", "\"games\":2", "\"ci\":[",
                                "\"margin\":", "\"field_value\":1760", "\"code\":\"" + code + "\""})
    EXPECT_NE(report.find(key), std::string::npos) << key << " in " << report;
  EXPECT_NE(out.find("{\"game\":1,\"of\":6,\"player\":\"casual\""), std::string::npos) << out;
}

TEST_F(LevelCommandTest, ABadCodeGetsOneLineAndExitStatusThree) {
  WorkshopLevel covered = goldRush();
  // An exact copy of item 0, position included, makes the overlap certain; the expected message
  // names both by index and first number.
  covered.items[1] = covered.items[0];
  const struct {
    std::string code;
    std::string message;
  } cases[] = {
      {"not-a-code!", "holds characters no code has"},
      {LevelCode::encode(goldRush()).substr(0, 30), "damaged"},
      {LevelCode::encode(covered), "item 0 (25) covers another item: item 1 (25)"},
  };
  for (const auto& bad : cases) {
    EXPECT_EQ(run({"level", "--code", bad.code}), 3) << bad.message;
    const std::string error = stderrText();
    EXPECT_NE(error.find(bad.message), std::string::npos) << error;
    EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
    EXPECT_EQ(stdoutText(), "");
  }
}

}  // namespace
