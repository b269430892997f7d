// A recorded session reads back as the same input on the same frames, and the script lines a
// recording is made of are read and played as written.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "LogCapture.h"
#include "engine/input/EventKeyboard.h"
#include "engine/platform/InputRecorder.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/ScriptPlayer.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace {

using Kind = ov::ScriptCommand::Kind;
using ov::KeyCode;

// Takes input through the full circle: InputRecorder writes script lines, InputScript::parse turns
// them into commands, and ScriptPlayer hands them to a sink that notes each call with its frame.
// Script times are in seconds and frames are 1/60 s apart, so frame 30 is at 0.5. The recorder has
// to be told the frame before each event and must be closed before its file is read. Other tests
// feed the parser hand-written lines, or make writing fail.
constexpr double kInterval = 1.0 / 60.0;

// A parse error is recorded but does not stop the caller, which gets whatever commands were read.
// Callers therefore check the size before indexing.
std::vector<ov::ScriptCommand> parse(const std::string& text) {
  std::vector<ov::ScriptCommand> commands;
  std::string error;
  EXPECT_TRUE(ov::InputScript::parse(text, commands, error)) << error;
  return commands;
}

// Every call a script player makes, with the frame it came on.
struct FrameSink : ov::ScriptSink {
  void touchBegan(int id, ov::Vec2 p) override { add("down", id, p); }
  void touchMoved(int id, ov::Vec2 p) override { add("move", id, p); }
  void touchEnded(int id, ov::Vec2 p) override { add("up", id, p); }
  void touchCancelled(int id, ov::Vec2 p) override { add("cancel", id, p); }
  void keyPressed(KeyCode key) override { line("key " + ov::InputScript::keyName(key)); }
  void keyChanged(KeyCode key, int device, bool pressed) override {
    line(std::string(pressed ? "press " : "release ") + ov::InputScript::deviceName(device) + " " +
         ov::InputScript::keyName(key));
  }
  void padConnected(int pad, bool connected) override {
    line("pad " + std::to_string(pad) + (connected ? " connect" : " disconnect"));
  }
  // The action is left out of the text, so expectations can tell which pad was pressed but not
  // which button.
  void padButton(int pad, ov::ScriptCommand::PadAction, bool pressed) override {
    line("pad " + std::to_string(pad) + (pressed ? " press" : " release"));
  }
  void lifecycle(bool background) override { line(background ? "background" : "foreground"); }
  void screenshot(const std::string& file) override { line("screenshot " + file); }
  void quit() override { line("quit"); }

  // A stream prints six significant digits by default, so 100 / 3 appears as 33.3333. Expected
  // texts with such values have to be formatted the same way.
  void add(const char* phase, int id, ov::Vec2 p) {
    std::ostringstream text;
    text << phase << " " << id << " " << p.x << " " << p.y;
    line(text.str());
  }
  // Puts the current frame in front; play() advances that number, so a late or early event shows
  // up as a different string.
  void line(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }

  int frame = 0;
  std::vector<std::string> events;
};

std::vector<std::string> play(const std::vector<ov::ScriptCommand>& commands, int frames) {
  ov::ScriptPlayer player(commands);
  FrameSink sink;
  // The sink's own counter drives the loop, so calls made during advance carry the right frame.
  // The time is multiplied out from the frame each time, which keeps rounding errors from adding
  // up.
  for (sink.frame = 0; sink.frame < frames; ++sink.frame) {
    player.advance(sink.frame * kInterval, sink);
  }
  return sink.events;
}

TEST(RecordedInputTest, ReadsTheLinesOfARecording) {
  const auto commands = parse(
      "at 0 seed 4294967295\n"
      "at 0.5 down 3 10.25 20.5\n"
      "at 0.6 press pad2 enter\n"
      "at 0.7 release keyboard f11\n"
      "at 0.8 pad 1 start\n"
      "at 0.9 background\n");
  ASSERT_EQ(commands.size(), 6u);
  EXPECT_EQ(commands[0].kind, Kind::Seed);
  // This is the largest 32-bit unsigned value, which a signed int could not hold.
  EXPECT_EQ(commands[0].seed, 4294967295u);
  EXPECT_EQ(commands[1].kind, Kind::Down);
  EXPECT_EQ(commands[1].touchId, 3);
  // Exact comparison is fine here: 10.25 and 20.5 have exact binary forms.
  EXPECT_EQ(commands[1].from, ov::Vec2(10.25f, 20.5f));
  EXPECT_EQ(commands[2].kind, Kind::Press);
  EXPECT_EQ(commands[2].device, 2);
  EXPECT_EQ(commands[2].key, KeyCode::Enter);
  EXPECT_EQ(commands[3].device, ov::EventKeyboard::kKeyboard);
  EXPECT_EQ(commands[3].key, KeyCode::F11);
  EXPECT_EQ(commands[4].pad, 1);
  EXPECT_EQ(commands[4].padAction, ov::ScriptCommand::PadAction::Start);
  EXPECT_EQ(commands[5].kind, Kind::Background);
}

TEST(RecordedInputTest, ABadRecordingLineIsNamed) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Each line breaks one rule. Pads run from 1 to 8, so pad9 and pad 0 lie just outside either
  // end, and the move line lacks its y.
  const Case cases[] = {
      {"at 1 seed 3\n", "a seed belongs at 0"},
      {"at 0 seed -3\n", "is not a seed"},
      {"at 1 down x 1 2\n", "'x' is not a touch id"},
      {"at 1 move 1 2\n", "'move' takes 3 argument(s)"},
      {"at 1 press mouse a\n", "unknown device 'mouse'"},
      {"at 1 press pad9 a\n", "unknown device 'pad9'"},
      {"at 1 release keyboard hyper\n", "unknown key 'hyper'"},
      {"at 1 pad 0 a\n", "not a controller from 1 to 8"},
      {"at 1 pad 1 jump\n", "unknown controller action 'jump'"},
  };
  for (const Case& c : cases) {
    std::vector<ov::ScriptCommand> commands;
    std::string error;
    EXPECT_FALSE(ov::InputScript::parse(c.text, commands, error)) << c.text;
    // Looks for the message as a part of the error, so the parser is free to add text around it.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(RecordedInputTest, EveryKeyNameReadsBackAsItsKey) {
  // Walks the enum by number, so a key is covered only if its value lies between Back and F12.
  for (int code = static_cast<int>(KeyCode::Back); code <= static_cast<int>(KeyCode::F12); ++code) {
    const auto key = static_cast<KeyCode>(code);
    const std::string name = ov::InputScript::keyName(key);
    ASSERT_FALSE(name.empty()) << code;
    EXPECT_EQ(ov::InputScript::keyNamed(name), key) << name;
  }
}

TEST(RecordedInputTest, ARecordingPlaysEveryEventBackOnItsOwnFrame) {
  ovtest::ScratchFolder folder;
  const std::string path = folder.path() + "session.txt";
  {
    // The recorder lives in its own block, so it is destroyed, and its file finished, before the
    // file is read back.
    ov::InputRecorder recorder;
    ASSERT_TRUE(recorder.open(path, 77));
    struct Event {
      int frame;
      std::function<void(ov::InputRecorder&)> record;
    };
    // Frames 1 and 3599 hold two events each, which must keep their order. Values such as 100 / 3
    // have no short decimal form, and the frames near 3600, a minute in, show whether the written
    // times are precise enough to land on the right frame.
    const Event events[] = {
        {0, [](auto& r) { r.touch("down", 0, ov::Vec2(100.0f / 3.0f, 7.1f)); }},
        {1, [](auto& r) { r.touch("move", 0, ov::Vec2(101.7f, 8.3f)); }},
        {1, [](auto& r) { r.touch("up", 0, ov::Vec2(101.7f, 8.3f)); }},
        {600, [](auto& r) { r.key(KeyCode::Space, ov::EventKeyboard::kKeyboard, true); }},
        {601, [](auto& r) { r.key(KeyCode::Enter, 2, false); }},
        {3599, [](auto& r) { r.lifecycle(true); }},
        {3599, [](auto& r) { r.lifecycle(false); }},
        {3600, [](auto& r) { r.touch("cancel", 1, ov::Vec2(0.1f, 639.9f)); }},
    };
    for (const Event& event : events) {
      // Events are stamped with the frame set last, so this has to come before each one is
      // recorded.
      recorder.setFrame(event.frame * kInterval, kInterval);
      event.record(recorder);
    }
  }
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  const auto commands = parse(text.str());
  ASSERT_FALSE(commands.empty());
  // The seed given to open() becomes the first line. It makes no call on the sink, so the expected
  // list starts with the first touch.
  EXPECT_EQ(commands.front().kind, Kind::Seed);
  EXPECT_EQ(commands.front().seed, 77u);
  std::ostringstream third, cancel;
  // Built with the same stream formatting as FrameSink::add, so both sides round alike.
  third << "0 down 0 " << 100.0f / 3.0f << " " << 7.1f;
  cancel << "3600 cancel 1 " << 0.1f << " " << 639.9f;
  const std::vector<std::string> expected = {
      third.str(),
      "1 move 0 101.7 8.3",
      "1 up 0 101.7 8.3",
      "600 press keyboard space",
      "601 release pad2 enter",
      "3599 background",
      "3599 foreground",
      cancel.str(),
  };
  // Frames count from 0, so 3601 of them are needed to reach frame 3600.
  EXPECT_EQ(play(commands, 3601), expected);
}

TEST(RecordedInputTest, AVirtualControllersButtonLiftsOnTheNextFrame) {
  // The script only presses the button at 0.5, frame 30; the release on frame 31 comes from the
  // player itself. The disconnect at 1 second is frame 60, hence 61 frames.
  const auto events =
      play(parse("at 0 pad 1 connect\nat 0.5 pad 1 a\nat 1 pad 1 disconnect\n"), 61);
  const std::vector<std::string> expected = {"0 pad 1 connect", "30 pad 1 press",
                                             "31 pad 1 release", "60 pad 1 disconnect"};
  EXPECT_EQ(events, expected);
}

// A recording that cannot be written says so once: at once on a device that takes nothing, or at
// the line where the disk filled, after which nothing more is tried.
TEST(RecordedInputTest, ARecordingThatCannotBeWrittenSaysSoOnce) {
  {
    ovtest::LogCapture log;
    ov::InputRecorder recorder;
    // On Linux /dev/full can be opened but refuses every write for lack of space, so open() can
    // only fail here by trying to write.
    EXPECT_FALSE(recorder.open("/dev/full", 7));
    // Recording after the failure must be harmless and add no second message.
    recorder.touch("down", 1, {1, 2});
    EXPECT_TRUE(recorder.failed());
    EXPECT_EQ(log.count("/dev/full"), 1);
  }
  ovtest::ScratchFolder scratch;
  const std::string path = scratch.path() + "session.txt";
  ovtest::LogCapture log;
  ov::InputRecorder recorder;
  {
    // Limits file size to imitate a full disk. The block ends the limit before the checks below
    // run.
    const ovtest::FileSizeLimit fullDisk(200);
    ASSERT_TRUE(recorder.open(path, 7));
    // A line like "at 0 move 1000 512 300" takes over 20 bytes, so twenty of them go well past 200
    // and the failure falls in the middle of the loop, with more events still to come.
    for (int frame = 0; frame < 20; ++frame) {
      recorder.setFrame(frame * kInterval, kInterval);
      recorder.touch("move", 1000, {512, 300});
    }
  }
  EXPECT_TRUE(recorder.failed());
  // The recorder is still in scope here, so it must have closed the file itself when the write
  // failed.
  EXPECT_FALSE(recorder.isOpen());
  EXPECT_EQ(log.count(path), 1);
}

}  // namespace
