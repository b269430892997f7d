// The options of "orevault levels": how many seeds per set-up, how many games at once, and the
// output form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LevelsOptions {
  int seeds = 100;
  int jobs = 0;  // 0: one per core, at most kMaxDefaultJobs
  bool json = false;
  bool help = false;

  static constexpr int kMaxDefaultJobs = 6;

  // Reads the arguments that follow "levels". False, with a message naming the option, for an
  // unknown option or a value missing or out of range.
  static bool parse(const std::vector<std::string_view>& args, LevelsOptions& options,
                    std::string& error);
  // The usage text.
  static std::string usage();
  // The number of games to run at once: `jobs`, or one per core up to kMaxDefaultJobs.
  int jobCount() const;
};
