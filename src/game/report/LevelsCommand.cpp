// The games are "orevault simulate" in child processes, every seed of one slot and column in one
// child: the game code keeps process-wide singletons and one thread, so separate processes are
// what lets the games run side by side, and many games per child spare loading the pictures.
#include "game/report/LevelsCommand.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "data/LevelTargets.h"
#include "game/levels/LevelTable.h"
#include "game/report/LevelSummary.h"
#include "game/report/LevelsOptions.h"
#include "game/report/ProcessPool.h"
#include "game/report/ReportColumns.h"
#include "game/report/WinStatistics.h"

namespace {

// One child plays every seed of one slot and column, a line of JSON per game.
struct Batch {
  int slot;
  std::size_t column;
};

std::vector<std::string> simulateCommand(const std::string& program, const Batch& batch,
                                         int seeds) {
  const ReportColumn& column = kReportColumns[batch.column];
  return {program,     "simulate",
          "--slot",    std::to_string(batch.slot),
          "--seed",    "1",
          "--games",   std::to_string(seeds),
          "--mode",    column.mode,
          "--vehicle", std::to_string(column.vehicle),
          "--props",   std::to_string(column.props),
          "--player",  column.player,
          "--json"};
}

// The number after "key": in a JSON line of the simulate command; nullopt when absent.
std::optional<double> numberAt(const std::string& line, const std::string& key) {
  const std::size_t at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return std::nullopt;
  return std::strtod(line.c_str() + at + key.size() + 3, nullptr);
}

// Adds the games of one child to its column of the summary; the number of games that did not
// run to an end.
int collect(const ProcessPool::Outcome& outcome, int seeds, std::size_t column,
            LevelSummary& summary) {
  if (!outcome.started || outcome.exitCode != 0) return seeds;
  int counted = 0;
  std::size_t start = 0;
  while (start < outcome.output.size() && counted < seeds) {
    std::size_t end = outcome.output.find('\n', start);
    if (end == std::string::npos) end = outcome.output.size();
    const std::string line = outcome.output.substr(start, end - start);
    start = end + 1;
    const std::optional<double> money = numberAt(line, "money");
    const std::optional<double> target = numberAt(line, "target");
    if (!money || !target || line.find("\"finished\":true") == std::string::npos) continue;
    summary.add(column, line.find("\"won\":true") != std::string::npos,
                *target > 0.0 ? *money / *target : 0.0,
                line.find("\"fog\":true") != std::string::npos);
    ++counted;
  }
  return seeds - counted;
}

void showProgress(std::size_t done, std::size_t total, int seeds,
                  std::chrono::steady_clock::time_point start) {
  static const bool terminal = ::isatty(STDERR_FILENO) != 0;
  if (!terminal) return;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double left = done > 0 ? seconds * static_cast<double>(total - done) / done : 0.0;
  std::fprintf(stderr, "\rlevels: %zu of %zu games, %.0f s, about %.0f s left   ",
               done * static_cast<std::size_t>(seeds), total * static_cast<std::size_t>(seeds),
               seconds, left);
  if (done == total) std::fputs("\n", stderr);
  std::fflush(stderr);
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "orevault levels: %s (see orevault levels --help)\n", message.c_str());
  return LevelsCommand::kExitUsage;
}

}  // namespace

int LevelsCommand::run(const std::vector<std::string_view>& args) {
  LevelsOptions options;
  std::string error;
  if (!LevelsOptions::parse(args, options, error)) return usageError(error);
  if (options.help) {
    std::fputs(LevelsOptions::usage().c_str(), stdout);
    return kExitOk;
  }
  std::error_code pathError;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", pathError).string();
  if (pathError) {
    std::fputs("orevault levels: cannot find the program's own file to run the games\n", stderr);
    return kExitGamesFailed;
  }

  // Slots first, so the long levels of the last map do not all come at the end.
  std::vector<Batch> batches;
  std::vector<std::vector<std::string>> commands;
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    for (std::size_t column = 0; column < kReportColumns.size(); ++column) {
      batches.push_back({slot, column});
      commands.push_back(simulateCommand(program, batches.back(), options.seeds));
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const std::vector<ProcessPool::Outcome> outcomes =
      ProcessPool(options.jobCount())
          .run(commands, [total = commands.size(), seeds = options.seeds, start](std::size_t done) {
            showProgress(done, total, seeds, start);
          });

  const LevelTable& table = LevelTable::builtIn();
  std::vector<LevelSummary> summaries;
  for (int slot = 0; slot < kLevelSlotCount; ++slot)
    summaries.push_back(LevelSummary::of(table, slot));
  int failed = 0;
  for (std::size_t i = 0; i < batches.size(); ++i)
    failed +=
        collect(outcomes[i], options.seeds, batches[i].column,
                summaries[static_cast<std::size_t>(batches[i].slot)]);

  if (options.json) {
    std::fputs("[\n", stdout);
    for (std::size_t i = 0; i < summaries.size(); ++i)
      std::printf("%s%s\n", summaries[i].toJson().c_str(), i + 1 < summaries.size() ? "," : "");
    std::fputs("]\n", stdout);
  } else {
    std::printf("%s\n", LevelSummary::tableHeader().c_str());
    for (const LevelSummary& summary : summaries) std::printf("%s\n", summary.toRow().c_str());
  }
  if (failed > 0) {
    std::fprintf(stderr, "orevault levels: %d of %zu games did not run to their end\n", failed,
                 batches.size() * static_cast<std::size_t>(options.seeds));
    return kExitGamesFailed;
  }
  return kExitOk;
}
