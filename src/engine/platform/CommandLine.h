// The desktop program's options. Parsing is separate from running so that every option and
// every mistake can be checked without opening a window.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ov {

struct LaunchOptions {
  std::string dataDir;       // --data-dir: the writable folder (saves, downloads); empty: default
  std::string resDir;        // --res-dir: searched for resources before the defaults
  std::string language;      // --lang: two-letter language code overriding the system's
  std::string configServer;  // --config-server: http(s) URL of the configuration server; none
  std::string browser;       // --browser: program that opens web links; empty: xdg-open
  bool headless = false;     // --headless: offscreen window, software drawing, silent audio
  int frames = 0;            // --frames: frames to run before quitting; 0 runs until closed
  std::string screenshot;    // --screenshot: PNG written after the last frame
  std::string script;        // --script: input script played in game time
  bool stats = false;        // --stats: print draw calls and quads every 60 frames
  bool fullscreen = false;   // --fullscreen: start in fullscreen
  bool verbose = false;      // --verbose: log information lines, not only problems
  bool help = false;         // --help: print the usage and exit
};

class CommandLine {
 public:
  // Reads the arguments after the program name. False with a one-line message in error for an
  // unknown option, a missing or malformed value, or a configuration server that is not an
  // http or https URL; options is then left as it was.
  [[nodiscard]] static bool parse(std::span<const std::string_view> args, LaunchOptions& options,
                                  std::string& error);
  // The usage text printed for --help.
  static std::string usage(std::string_view programName);
};

}  // namespace ov
