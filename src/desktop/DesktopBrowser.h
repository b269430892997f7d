// Opens links in the desktop's browser: the browser command (a setting, "xdg-open" by default)
// is started with the link as its one argument, never through a shell, so nothing in a link
// from the remote document is ever run as a command.
#pragma once

#include <cstddef>
#include <string>

class DesktopBrowser {
 public:
  static constexpr const char* kDefaultCommand = "xdg-open";
  static constexpr std::size_t kMaxUrlBytes = 4096;

  DesktopBrowser() = delete;

  // The program started for a link: a name looked up on PATH or a path. Empty restores the
  // default.
  static void setCommand(const std::string& command);
  static std::string command();

  // True for the links a browser may be given: http or https, at most kMaxUrlBytes, and no
  // control characters (which no valid link holds and which some openers treat as separators).
  static bool isOpenable(const std::string& url);

  // Starts the command with url and returns at once; the finished command is reaped in the
  // background. False when the link is refused or the command could not be started.
  static bool open(const std::string& url);
};
