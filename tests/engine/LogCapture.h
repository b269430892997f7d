// Collects the engine's log lines while it lives, so tests can see what was reported.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace ovtest {

class LogCapture {
 public:
  LogCapture() {
    ov::setLogSink([this](ov::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { ov::setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // How many lines contain the text.
  long count(std::string_view text) const {
    return std::ranges::count_if(
        lines_, [text](const std::string& line) { return line.find(text) != line.npos; });
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace ovtest
