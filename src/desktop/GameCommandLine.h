// The desktop program's options: the engine's (how the loop runs) and the game's own (folders,
// language, configuration server, browser). Parsing is separate from running so that every
// option and every mistake can be checked without opening a window.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/LaunchOptions.h"

// The loop's options are the engine's part; the program hands that part to the application.
struct GameOptions : ov::LaunchOptions {
  std::string dataDir;       // --data-dir: the writable folder (saves, downloads); empty: default
  std::string resDir;        // --res-dir: searched for resources before the defaults
  std::string language;      // --lang: two-letter language code overriding the system's
  std::string configServer;  // --config-server: http(s) URL of the configuration server; none
  std::string browser;       // --browser: program that opens web links; empty: xdg-open
  std::string level;         // --level: a workshop level code to play at once
  bool verbose = false;      // --verbose: log information lines, not only problems
  bool help = false;         // --help: print the usage and exit
};

class GameCommandLine {
 public:
  // Reads the arguments after the program name. False with a one-line message in error for an
  // unknown option, a missing or malformed value, or a configuration server that is not an
  // http or https URL; options is then left as it was.
  [[nodiscard]] static bool parse(std::span<const std::string_view> args, GameOptions& options,
                                  std::string& error);
  // Whether the arguments name the option (so its value is the run's, not the saved one).
  static bool gives(std::span<const std::string_view> args, std::string_view option);
  // The usage text printed for --help.
  static std::string usage(std::string_view programName);
};
