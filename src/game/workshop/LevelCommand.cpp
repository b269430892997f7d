// The games are played in this process, one after the other: a report is a few hundred games of
// one level, and the workshop's judge runs this command beside the game to keep its frames free.
#include "game/workshop/LevelCommand.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/sim/LayoutPlay.h"
#include "game/workshop/FairnessReport.h"
#include "game/workshop/LayoutRules.h"
#include "game/workshop/LevelCode.h"

namespace {

// Bounds --seeds in parse; kUsage spells the same limit out by hand, so the two change together.
constexpr int kMaxSeeds = 1000;

struct LevelOptions {
  std::string code;
  std::string resDir;
  int seeds = kFairnessSeeds;
  bool progress = false;
  bool help = false;
};

const char* const kUsage =
    "usage: orevault level --code CODE [--seeds N] [--progress] [--res-dir DIR]\n"
    "  Reads a level code of the workshop and prints its fairness report as JSON: the win rate\n"
    "  of a casual, a skilled and an expert player with a new player's kit (and, when the expert\n"
    "  cannot win so, with the best kit), each with its 95 % interval and median margin, and\n"
    "  the verdict: gentle, fair, hard, only with props or cannot be won.\n"
    "  --seeds N     games per player, 1 to 1000 (default 100)\n"
    "  --progress    a JSON line per game before the report\n"
    "  --res-dir DIR find the game's resources there first\n";

// Reads the arguments left to right; a repeated option overrides the earlier one. On false,
// `error` holds the reason and `options` may be partly filled, so the caller must not use them.
bool parse(const std::vector<std::string_view>& args, LevelOptions& options, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--progress") {
      options.progress = true;
    } else if (option == "--code" || option == "--seeds" || option == "--res-dir") {
      if (i + 1 >= args.size()) {
        error = std::string(option) + " wants a value";
        return false;
      }
      // The next argument is taken as the value whatever it looks like, so "--code --progress"
      // sets the code to "--progress".
      const std::string_view value = args[++i];
      if (option == "--code") {
        options.code = std::string(value);
        continue;
      }
      if (option == "--res-dir") {
        options.resDir = std::string(value);
        continue;
      }
      int seeds = 0;
      // The whole value has to be a number: for "12x" the parse succeeds but stops at the x, so
      // the comparison of `end` refuses it. Empty text and numbers too big for an int fail by
      // status.
      const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), seeds);
      if (status != std::errc() || end != value.data() + value.size() || seeds < 1 ||
          seeds > kMaxSeeds) {
        error = "--seeds wants a whole number from 1 to " + std::to_string(kMaxSeeds) + ", not '" +
                std::string(value) + "'";
        return false;
      }
      options.seeds = seeds;
    } else {
      error = "unknown argument '" + std::string(option) + "'";
      return false;
    }
  }
  // Help needs no code, but a bad argument beside --help is still an error, because the loop has
  // already returned.
  if (!options.help && options.code.empty()) {
    error = "--code CODE is needed";
    return false;
  }
  return true;
}

// The first rule the level's pictures break; empty when none.
std::string pictureRuleBroken(const WorkshopLevel& level) {
  const std::vector<RuleBreak> broken = LayoutRules::breaksOnItsMap(level);
  return broken.empty() ? std::string() : LayoutRules::describe(broken.front(), level);
}

// Text goes into the JSON unescaped, so a column's name must hold no quotes or backslashes.
std::string gameLine(int game, int of, const FairnessColumn& column,
                     const SimulationResult& result) {
  return "{\"game\":" + std::to_string(game) + ",\"of\":" + std::to_string(of) + ",\"player\":\"" +
         column.name + "\",\"won\":" + (result.won ? "true" : "false") +
         ",\"finished\":" + (result.finished ? "true" : "false") +
         ",\"money\":" + std::to_string(result.money) +
         ",\"target\":" + std::to_string(result.target) + "}";
}

// Extends the report's object instead of nesting it, which works only while toJson ends with its
// closing brace and has at least one field before it.
std::string reportLine(const std::string& code, const WorkshopLevel& level,
                       const FairnessReport& report, int seeds) {
  std::string json = report.toJson();
  json.pop_back();  // the report's closing brace: the level's fields follow
  return json + ",\"code\":\"" + code + "\",\"map\":" + std::to_string(level.map) +
         ",\"target\":" + std::to_string(level.target) +
         ",\"count\":" + std::to_string(level.items.size()) +
         ",\"field_value\":" + std::to_string(LayoutRules::fieldWorth(level)) +
         ",\"seeds\":" + std::to_string(seeds) + "}";
}

}  // namespace

// Works from cheap checks to costly ones: arguments, code, scratch folder, pictures, then games.
// Errors go to stderr, leaving stdout to the JSON lines or the help text.
int LevelCommand::run(const std::vector<std::string_view>& args) {
  LevelOptions options;
  std::string error;
  if (!parse(args, options, error)) {
    std::fprintf(stderr, "orevault level: %s (see orevault level --help)\n", error.c_str());
    return kExitUsage;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return kExitOk;
  }
  WorkshopLevel level;
  // Decoded for play, the default use, so a draft with too few items or too high a target is
  // refused here.
  const CodeReading reading = LevelCode::decode(options.code, level);
  if (!reading.ok()) {
    std::fprintf(stderr, "orevault level: %s\n", reading.line.c_str());
    return kExitRefused;
  }
  // Has to stay in scope until the games are over, since the writable path points into it.
  const ov::TemporaryFolder scratch("orevault-level");
  if (scratch.path().empty()) {
    std::fputs("orevault level: cannot make a scratch folder for the game data\n", stderr);
    return kExitGamesFailed;
  }
  ov::FileUtils* files = ov::FileUtils::getInstance();
  // Set before anything is loaded or played, so data saved by way of the writable path lands in
  // the scratch folder and not among the player's own. The search path likewise has to be in place
  // before the pictures are looked for.
  files->setWritablePath(scratch.path());
  if (!options.resDir.empty()) files->addSearchPathFront(options.resDir);
  ov::AudioEngine::useNullDevice(true);
  // decode judged only the level's fields. The places of the pictures need the sheets, which can
  // be found only now that the resource folder is set.
  const std::string broken = pictureRuleBroken(level);
  if (!broken.empty()) {
    std::fprintf(stderr, "orevault level: the level breaks a rule: %s\n", broken.c_str());
    return kExitRefused;
  }

  FairnessReport report;
  bool allFinished = true;
  for (std::size_t column = 0; column < kFairnessColumns.size(); ++column) {
    // The column with props is played only if the results gathered so far call for it, so the
    // columns it is judged by must come earlier in the table. The break also ends the loop for any
    // column after it.
    if (column == kPropsColumn && !report.needsProps(options.seeds)) break;
    const FairnessColumn& setup = kFairnessColumns[column];
    LayoutPlay::play(level, {setup.skill, setup.vehicle, setup.props}, options.seeds,
                     [&](const SimulationResult& result) {
                       allFinished = allFinished && result.finished;
                       // Added before the progress line is made, so that gamesPlayed already
                       // counts this game and the first line says 1.
                       report.add(column, result.won, result.money, result.target);
                       if (options.progress) {
                         std::printf("%s\n",
                                     gameLine(report.gamesPlayed(),
                                              report.gamesExpected(options.seeds), setup, result)
                                         .c_str());
                         // Output to a pipe is buffered in blocks; without the flush a program
                         // reading it would see the progress lines late and in bursts.
                         std::fflush(stdout);
                       }
                       return true;
                     });
  }
  // The code is encoded afresh from the level: the argument may carry spaces or line ends around
  // it, while encode yields only characters that need no escaping in JSON.
  std::printf("%s\n", reportLine(LevelCode::encode(level), level, report, options.seeds).c_str());
  std::fflush(stdout);
  // The report is printed even when a game did not finish; the exit code alone tells that its
  // figures are incomplete.
  return allFinished ? kExitOk : kExitGamesFailed;
}
