// The time stamp is UTC to the second; several files damaged in one second count up.
#include "engine/storage/DamagedFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace ov {
namespace {

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
  return text;
}

// lstat looks at the name itself, so a link that points nowhere still counts as taken.
bool pathExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string damagedFileName(const std::string& path) {
  const std::string base = path + ".damaged-" + utcStamp();
  std::string target = base;
  for (int attempt = 1; pathExists(target); ++attempt) {
    target = base + "-" + std::to_string(attempt);
  }
  return target;
}

std::optional<std::string> setAsideDamaged(const std::string& path, std::string& problem) {
  const std::string target = damagedFileName(path);
  // rename silently replaces a file already at the new name, which is why damagedFileName looks
  // for a free one first. Both names share a folder, so the move stays on one file system.
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    problem = std::strerror(errno);
    return std::nullopt;
  }
  return target;
}

}  // namespace ov
