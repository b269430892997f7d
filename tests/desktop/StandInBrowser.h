// A stand-in for the system browser: a script that writes how many arguments it got and each
// argument in brackets to a file, so a test sees exactly what the game started it with.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/storage/FileUtils.h"

class StandInBrowser {
 public:
  // Writes the script into folder (which ends with '/').
  explicit StandInBrowser(const std::string& folder)
      : script_(folder + "browser.sh"), output_(folder + "browser-args.txt") {
    std::ofstream(script_)
        << "#!/bin/sh\n"
        << "out='" << output_ << "'\n"
        << "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
        << "for arg in \"$@\"; do printf '[%s]\\n' \"$arg\" >> \"$out.tmp\"; done\n"
        << "mv \"$out.tmp\" \"$out\"\n";
    ::chmod(script_.c_str(), 0755);
  }

  const std::string& command() const { return script_; }

  // What the script wrote, once it has run; empty after five seconds without it.
  std::string waitForArguments() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!ov::FileUtils::getInstance()->isFileExist(output_)) {
      if (std::chrono::steady_clock::now() > deadline) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::ostringstream text;
    text << std::ifstream(output_).rdbuf();
    return text.str();
  }

  // Whether the script ran at all within a short while.
  bool ranWithin(std::chrono::milliseconds span) const {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
      if (ov::FileUtils::getInstance()->isFileExist(output_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ov::FileUtils::getInstance()->isFileExist(output_);
  }

  // The output expected for one argument.
  static std::string oneArgument(const std::string& arg) { return "1\n[" + arg + "]\n"; }

 private:
  std::string script_;
  std::string output_;
};
