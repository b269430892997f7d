/*
 * Joins subsystem and message into one line and hands it to the installed sink, or to stderr when
 * there is none. The verbose flag, the sink and the errors already reported share one state behind
 * one mutex. Each public function that touches this state takes the lock itself, directly or
 * through write(), so none of them may be called with it held.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace ov {
namespace {

struct LogState {
  std::mutex mutex;
  bool verbose = false;
  LogSink sink;
  std::set<std::string> reportedOnce;
};

LogState& state() {
  static LogState instance;
  return instance;
}

void write(LogLevel level, std::string_view subsystem, std::string_view message) {
  std::string line;
  line.reserve(subsystem.size() + message.size() + 2);
  line.append(subsystem).append(": ").append(message);
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (level == LogLevel::Info && !s.verbose) return;
  // The sink runs under the lock, so lines reach it one at a time; a sink must not log or change
  // log settings itself.
  if (s.sink) {
    s.sink(level, line);
    return;
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void logInfo(std::string_view subsystem, std::string_view message) {
  write(LogLevel::Info, subsystem, message);
}

void logWarning(std::string_view subsystem, std::string_view message) {
  write(LogLevel::Warning, subsystem, message);
}

void logError(std::string_view subsystem, std::string_view message) {
  write(LogLevel::Error, subsystem, message);
}

bool logErrorOnce(std::string_view subsystem, std::string_view message) {
  {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::string key;
    // The zero byte keeps pairs apart: without it "ab" + "c" and "a" + "bc" would both give the
    // key "abc".
    key.append(subsystem).append(1, '\0').append(message);
    if (!s.reportedOnce.insert(std::move(key)).second) return false;
  }
  // The block above has given up the lock by now, because write() takes the same non-recursive
  // mutex.
  logError(subsystem, message);
  return true;
}

std::string printableText(std::string_view text) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '\\') {
      shown += c;
    } else {
      // A newline (0x0a) becomes \x0a. The backslash is escaped too, as \x5c, so a literal \x0a in
      // the text cannot be mistaken for an escaped newline.
      shown.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xf]);
    }
  }
  return shown;
}

void setLogVerbose(bool verbose) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.verbose = verbose;
}

bool isLogVerbose() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  return s.verbose;
}

void setLogSink(LogSink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

}  // namespace ov
