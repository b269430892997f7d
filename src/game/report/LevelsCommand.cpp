// Each game is "orevault simulate" in a child process: the game code keeps process-wide
// singletons and one thread, so separate processes are what lets the games run side by side.
#include "game/report/LevelsCommand.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/LevelTargets.h"
#include "game/levels/LevelTable.h"
#include "game/report/LevelSummary.h"
#include "game/report/LevelsOptions.h"
#include "game/report/ProcessPool.h"

namespace {

struct Setup {
  const char* mode;
  const char* vehicle;
  const char* props;
};

// Basic: what a new player has. Best: the top vehicle (two claws that break baffles) and a
// stock of every prop. Co-operative: the same for two players.
constexpr std::array<Setup, LevelSummary::kSetups> kSetups = {{
    {"single", "0", "0"},
    {"single", "5", "4"},
    {"coop", "5", "4"},
}};

struct Game {
  int slot;
  int setup;
};

std::vector<std::string> simulateCommand(const std::string& program, const Game& game, int seed) {
  const Setup& setup = kSetups[static_cast<std::size_t>(game.setup)];
  return {program, "simulate", "--slot", std::to_string(game.slot), "--seed",
          std::to_string(seed), "--mode", setup.mode, "--vehicle", setup.vehicle,
          "--props", setup.props, "--json"};
}

bool isWon(const ProcessPool::Outcome& outcome) {
  return outcome.output.find("\"won\":true") != std::string::npos;
}

bool hasEnded(const ProcessPool::Outcome& outcome) {
  return outcome.started && outcome.exitCode == 0 &&
         outcome.output.find("\"finished\":true") != std::string::npos;
}

void showProgress(std::size_t done, std::size_t total) {
  static const bool terminal = ::isatty(STDERR_FILENO) != 0;
  if (!terminal) return;
  std::fprintf(stderr, "\rlevels: %zu of %zu games", done, total);
  if (done == total) std::fputs("\n", stderr);
  std::fflush(stderr);
}

int usageError(const std::string& message) {
  std::fprintf(stderr, "orevault levels: %s\nTry 'orevault levels --help'.\n", message.c_str());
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

  std::vector<Game> games;
  std::vector<std::vector<std::string>> commands;
  for (int slot = 0; slot < kLevelSlotCount; ++slot) {
    for (int setup = 0; setup < LevelSummary::kSetups; ++setup) {
      for (int seed = 1; seed <= options.seeds; ++seed) {
        games.push_back({slot, setup});
        commands.push_back(simulateCommand(program, games.back(), seed));
      }
    }
  }
  const std::vector<ProcessPool::Outcome> outcomes = ProcessPool(options.jobCount()).run(
      commands, [total = commands.size()](std::size_t done) { showProgress(done, total); });

  const LevelTable& table = LevelTable::builtIn();
  std::vector<LevelSummary> summaries;
  for (int slot = 0; slot < kLevelSlotCount; ++slot)
    summaries.push_back(LevelSummary::of(table, slot));
  int failed = 0;
  for (std::size_t i = 0; i < games.size(); ++i) {
    if (!hasEnded(outcomes[i])) ++failed;
    if (isWon(outcomes[i]))
      summaries[static_cast<std::size_t>(games[i].slot)]
          .winRate[static_cast<std::size_t>(games[i].setup)] += 1.0 / options.seeds;
  }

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
                 games.size());
    return kExitGamesFailed;
  }
  return kExitOk;
}
