// Opens links in the desktop's browser: the browser command (a setting, "xdg-open" by default)
// is started with the link as its one argument, never through a shell, so nothing in a link
// from the remote document is ever run as a command.
#pragma once

#include <string>

class DesktopBrowser {
 public:
  static constexpr const char* kDefaultCommand = "xdg-open";

  DesktopBrowser() = delete;

  // The program started for a link: a name looked up on PATH or a path. Empty restores the
  // default.
  static void setCommand(const std::string& command);
  static std::string command();

  // Starts the command with url and returns at once; the finished command is reaped in the
  // background. False when the link is refused (see isOpenableLink) or the command could not be
  // started.
  static bool open(const std::string& url);
};
