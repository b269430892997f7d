// Points are written with nine significant digits, enough for a float to read back the same.
#include "engine/platform/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/JoinText.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "record";

std::string number(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bool InputRecorder::open(const std::string& path, std::uint32_t seed) {
  path_ = path;
  file_.reset(std::fopen(path.c_str(), "w"));
  if (!file_) {
    fail();
    return false;
  }
  std::fprintf(file_.get(), "# %s input, recorded; play it with --script\n", app::kProgramName);
  // The script parser refuses a seed at any time but 0, so this line has to be written before
  // setFrame() moves at_ on.
  line(joinText({"seed ", std::to_string(seed)}));
  // The header's own fprintf is not checked, but line() tests the stream's error flag, which stays
  // set from an earlier failed write.
  return !failed_;
}

void InputRecorder::fail() {
  failed_ = true;
  // Closing the file is what stops the recording: line() returns early without one.
  file_.reset();
  logError(kLog, joinText({"cannot write the recording ", path_, ": ", std::strerror(errno),
                           "; nothing more is recorded"}));
}

void InputRecorder::setFrame(double gameTime, double interval) {
  // At game time 1.0 with an interval of 0.02 the lines say 0.990000, between the frames at 0.98
  // and 1.0. Time 0 has no earlier frame to keep clear of and stays 0.
  at_ = gameTime > 0.0 ? gameTime - interval / 2.0 : 0.0;
}

void InputRecorder::touch(const char* phase, int id, Vec2 location) {
  line(joinText({phase, " ", std::to_string(id), " ", number(location.x, "%.9g"), " ",
                 number(location.y, "%.9g")}));
}

void InputRecorder::key(KeyCode key, int device, bool pressed) {
  const std::string name = InputScript::keyName(key);
  // A key without a script name could not be read back by the parser, so it is left out.
  if (name.empty()) return;
  line(joinText({pressed ? "press " : "release ", InputScript::deviceName(device), " ", name}));
}

void InputRecorder::lifecycle(bool background) {
  line(background ? "background" : "foreground");
}

void InputRecorder::line(const std::string& command) {
  if (!file_) return;
  // Every line reaches the file at once, so a full disk is known at the line it cut.
  std::fprintf(file_.get(), "at %s %s\n", number(at_, "%.6f").c_str(), command.c_str());
  if (std::fflush(file_.get()) != 0 || std::ferror(file_.get())) fail();
}

}  // namespace ov
