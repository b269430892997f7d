// Writes what a session was given as an input script that plays it again frame for frame: the
// seed first, then every touch, key and change of focus at the frame it was delivered on. Each
// time is written half a frame before its frame, so the player lands on that very frame however
// the seconds round.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/input/KeyCode.h"

namespace ov {

class InputRecorder {
 public:
  // Opens (replaces) the file and writes its header and the seed; false, logged, when the file
  // cannot be written; the recorder then records nothing.
  [[nodiscard]] bool open(const std::string& path, std::uint32_t seed);
  bool isOpen() const { return file_ != nullptr; }
  // Whether a line could not be written (a full disk): said once in the log, and the recording
  // stops there.
  bool failed() const { return failed_; }

  // The frame whose input comes next: its game time and the frame interval.
  void setFrame(double gameTime, double interval);

  // One line each; nothing when the recorder is not open.
  void touch(const char* phase, int id, Vec2 location);  // phase: down, move, up, cancel
  void key(KeyCode key, int device, bool pressed);
  void lifecycle(bool background);

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void line(const std::string& command);
  void fail();

  std::string path_;
  std::unique_ptr<std::FILE, CloseFile> file_;
  bool failed_ = false;
  double at_ = 0.0;
};

}  // namespace ov
