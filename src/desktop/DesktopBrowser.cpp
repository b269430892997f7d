// Starting the desktop browser with posix_spawnp, no shell in between.
#include "desktop/DesktopBrowser.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "host/OpenableLink.h"

extern char** environ;

namespace {

constexpr const char* kLog = "browser";

std::mutex commandMutex;
std::string browserCommand = DesktopBrowser::kDefaultCommand;

}  // namespace

void DesktopBrowser::setCommand(const std::string& command) {
  std::lock_guard lock(commandMutex);
  browserCommand = command.empty() ? kDefaultCommand : command;
}

std::string DesktopBrowser::command() {
  std::lock_guard lock(commandMutex);
  return browserCommand;
}

bool DesktopBrowser::open(const std::string& url) {
  if (!isOpenableLink(url)) return false;
  std::string program = command();
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    ov::logError(kLog, "cannot start " + program);
    return false;
  }
  // The opener hands the link to the browser and ends; waiting for it here would stall a frame.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}
