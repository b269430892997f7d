// The machine is shared, so the default stays below the whole core count on big machines.
#include "game/report/LevelsOptions.h"

#include <algorithm>
#include <charconv>
#include <thread>

namespace {

constexpr int kMaxSeeds = 1000;
constexpr int kMaxJobs = 64;

// from_chars skips no spaces and stops at the first character that is not part of the number, so
// comparing `end` with the end of the text rejects "12x". Empty or overflowing text fails through
// `status`. `value` is written only on success.
bool number(std::string_view option, std::string_view text, int low, int high, int& value,
            std::string& error) {
  int parsed = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (status != std::errc() || end != text.data() + text.size() || parsed < low || parsed > high) {
    error = std::string(option) + " wants a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + std::string(text) + "'";
    return false;
  }
  value = parsed;
  return true;
}

}  // namespace

bool LevelsOptions::parse(const std::vector<std::string_view>& args, LevelsOptions& options,
                          std::string& error) {
  // Options are gathered in a local copy and handed over only at the end, so a failed parse leaves
  // the caller's options as they were. A repeated option takes its last value, and --help does not
  // stop the checking of later arguments.
  LevelsOptions parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--json") {
      parsed.json = true;
    } else if (option == "--help" || option == "-h") {
      parsed.help = true;
    } else if (option == "--seeds" || option == "--jobs") {
      if (i + 1 >= args.size()) {
        error = std::string(option) + " wants a value";
        return false;
      }
      int& value = option == "--seeds" ? parsed.seeds : parsed.jobs;
      // Advancing `i` here consumes the value, so the loop does not read it as an option. The
      // lower limit of 1 keeps 0 free to mean that --jobs was not given.
      if (!number(option, args[++i], 1, option == "--seeds" ? kMaxSeeds : kMaxJobs, value, error))
        return false;
    } else {
      error = "unknown option '" + std::string(option) + "'";
      return false;
    }
  }
  options = parsed;
  return true;
}

// The defaults and the set-ups are written out by hand, so they must be changed together with
// LevelsOptions and kReportColumns.
std::string LevelsOptions::usage() {
  return "Usage: orevault levels [options]\n"
         "Lists all 92 level layouts with their targets and field values, and how a simulated\n"
         "player does on each: the win rate over the seeds with its 95 % interval (Wilson) and\n"
         "the median money over target, for these set-ups and players:\n"
         "  basic/casual, basic/skilled, basic/expert  single, vehicle 0, no props\n"
         "  best/expert                                single, vehicle 5, 4 of each prop\n"
         "  coop/skilled                               two players, vehicle 5, 4 of each prop\n"
         "JSON keys: win_basic, win_best, win_coop (the skilled, expert and skilled rates), and\n"
         "win_<setup>_<player>, ci_<setup>_<player>, margin_<setup>_<player> for each.\n"
         "The games run as child processes, several at once.\n"
         "  --seeds N   seeds per set-up and level (default 100)\n"
         "  --jobs N    games at once (default: one per core, at most 6)\n"
         "  --json      print a JSON array, one object per slot\n";
}

int LevelsOptions::jobCount() const {
  if (jobs > 0) return jobs;
  // hardware_concurrency may return 0 when the count is unknown, which the clamp raises to 1. Four
  // cores give 4 jobs and sixteen give 6; an explicit --jobs passes this cap and may go up to
  // kMaxJobs.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kMaxDefaultJobs);
}
