// A disk that is full for this process while the object lives: no file may grow past a few
// bytes (writes beyond fail with EFBIG instead of raising SIGXFSZ). Works for root too, which a
// read-only folder does not stop.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace ovtest {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes = 8) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace ovtest
