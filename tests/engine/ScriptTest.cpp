// Input scripts: reading the lines, reporting bad ones, and playing them in game time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/InputScript.h"
#include "engine/platform/ScriptPlayer.h"

namespace {

// Checks input scripts in two halves: parse() turns text into commands sorted by time or fails
// with a message, and ScriptPlayer hands such commands to a sink as time advances. play() joins
// the two, running parsed text at 60 frames a second and returning what arrived, each entry tagged
// with its frame number. The timing tests compare that list whole, so a missing, extra or
// misplaced event fails them.
TEST(ScriptTest, ReadsEveryCommandInTimeOrder) {
  const std::string text =
      "# a run through the menu\n"
      "at 4.0 drag 800 320 300 320 0.4\n"
      "\n"
      "at 2.0 tap 512 300   # the play button\n"
      "at 3.5 key back\r\n"
      "at 6 screenshot name.png\n"
      "at 9.0 quit\n";
  std::vector<ov::ScriptCommand> commands;
  std::string error;
  ASSERT_TRUE(ov::InputScript::parse(text, commands, error)) << error;
  ASSERT_EQ(commands.size(), 5u);
  using Kind = ov::ScriptCommand::Kind;
  EXPECT_EQ(commands[0].kind, Kind::Tap);
  EXPECT_EQ(commands[0].at, 2.0f);
  EXPECT_EQ(commands[0].from, ov::Vec2(512, 300));
  // Comment and blank lines count towards the line number, and sorting by time does not change it.
  EXPECT_EQ(commands[0].line, 4);
  EXPECT_EQ(commands[1].kind, Kind::Key);
  // This line ends in \r\n, so the carriage return must not become part of the key's name.
  EXPECT_EQ(commands[1].key, ov::KeyCode::Back);
  EXPECT_EQ(commands[2].kind, Kind::Drag);
  EXPECT_EQ(commands[2].to, ov::Vec2(300, 320));
  EXPECT_FLOAT_EQ(commands[2].duration, 0.4f);
  EXPECT_EQ(commands[3].file, "name.png");
  EXPECT_EQ(commands[4].kind, Kind::Quit);
}

TEST(ScriptTest, ABadLineIsReportedWithItsNumber) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"at 1 tap 1 2\nat x tap 1 2\n", "line 2: 'x' is not a time"},
      {"tap 1 2\n", "line 1: expected 'at SECONDS COMMAND"},
      {"at 1 jump\n", "line 1: unknown command 'jump'"},
      {"at 1 tap 1\n", "line 1: 'tap' takes 2 argument(s), got 1"},
      {"# c\nat 1 tap 1 two\n", "line 2: 'two' is not a number"},
      {"at 1 key volume\n", "line 1: unknown key 'volume'"},
      {"at 1 drag 0 0 1 1 -1\n", "line 1: a drag cannot last a negative time"},
      {"at -1 quit\n", "line 1: '-1' is not a time"},
      {"at 1 quit now\n", "line 1: 'quit' takes 0 argument(s)"},
  };
  for (const Case& c : cases) {
    std::vector<ov::ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ov::InputScript::parse(c.text, commands, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // In the first case a good line comes before the bad one, and its command is not handed back
    // either.
    EXPECT_TRUE(commands.empty());
  }
}

// Records what the player delivered, one line per call, with the frame it came on.
struct RecordingSink : ov::ScriptSink {
  void touchBegan(int id, ov::Vec2 p) override { add("began", id, p); }
  void touchMoved(int id, ov::Vec2 p) override { add("moved", id, p); }
  void touchEnded(int id, ov::Vec2 p) override { add("ended", id, p); }
  void keyPressed(ov::KeyCode) override { events.push_back(std::to_string(frame) + " key"); }
  void screenshot(const std::string& file) override {
    events.push_back(std::to_string(frame) + " shot " + file);
  }
  void quit() override { events.push_back(std::to_string(frame) + " quit"); }
  void add(const char* what, int, ov::Vec2 p) {
    // Rounding to whole points keeps small float errors out of the comparison: 79.9999 is recorded
    // as 80.
    events.push_back(std::to_string(frame) + " " + what + " " + std::to_string(std::lround(p.x)) +
                     "," + std::to_string(std::lround(p.y)));
  }
  int frame = 0;
  std::vector<std::string> events;
};

std::vector<std::string> play(const std::string& text, int frames) {
  std::vector<ov::ScriptCommand> commands;
  std::string error;
  EXPECT_TRUE(ov::InputScript::parse(text, commands, error)) << error;
  ov::ScriptPlayer player(std::move(commands));
  RecordingSink sink;
  for (sink.frame = 0; sink.frame < frames; ++sink.frame) {
    // Time is worked out from the frame number instead of being summed up, so rounding errors do
    // not pile up and 2.0 s falls on frame 120.
    player.advance(sink.frame * (1.0 / 60.0), sink);
  }
  return sink.events;
}

TEST(ScriptTest, ATapPressesOnItsFrameAndLiftsOnTheNext) {
  EXPECT_EQ(play("at 2.0 tap 512 300\n", 200),
            (std::vector<std::string>{"120 began 512,300", "121 ended 512,300"}));
}

TEST(ScriptTest, ADragMovesEveryFrameAllTheWayToItsTargetAndLiftsThereAfterItsDuration) {
  // 0.05 s is three frames, so each frame covers a third of the way, 40 points left and 20 up. On
  // frame 63 the move to the target comes before the lift, so the touch does not end short of it.
  const auto events = play("at 1.0 drag 120 0 0 60 0.05\n", 100);
  EXPECT_EQ(events, (std::vector<std::string>{"60 began 120,0", "61 moved 80,20", "62 moved 40,40",
                                              "63 moved 0,60", "63 ended 0,60"}));
}

TEST(ScriptTest, KeysScreenshotsAndQuitComeOnTheirFrames) {
  // The key and the screenshot share the time 0.5 s; they arrive on the same frame, in the order
  // written.
  EXPECT_EQ(play("at 0.5 key back\nat 0.5 screenshot a.png\nat 1 quit\n", 100),
            (std::vector<std::string>{"30 key", "30 shot a.png", "60 quit"}));
}

}  // namespace
