// Apart from the two switches every option takes one value, so the reader walks the arguments
// in pairs; a word it does not know is named as such before any value is looked for.
#include "game/sim/SimulateOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "data/GameMode.h"
#include "data/LevelTargets.h"
#include "data/StoreCatalogue.h"
#include "game/sim/Skill.h"

namespace {

constexpr int kMaxProps = 99;
constexpr int kMaxGames = 1000;
// Each name here needs its own branch in parse, because the final else there takes whatever is
// left to be --player. A name added without a branch would have its value checked as a skill.
constexpr std::array<std::string_view, 10> kValueOptions = {
    "--slot",  "--map",  "--level", "--mode",   "--vehicle",
    "--props", "--seed", "--bot",   "--player", "--games"};

// from_chars takes a leading minus but no plus sign or leading space, and it stops at the first
// character that doesn't fit. Comparing end with the end of the text therefore turns down "12x",
// while empty text and a number too big for long long come back as an error status.
std::optional<long long> toNumber(std::string_view text) {
  long long value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both bounds are allowed values. On success only value is written, on failure only error, so
// "--games 0" yields "--games wants a whole number from 1 to 1000, not '0'".
bool inRange(std::string_view option, std::string_view text, long long low, long long high,
             long long& value, std::string& error) {
  const std::optional<long long> number = toNumber(text);
  if (!number || *number < low || *number > high) {
    error = std::string(option) + " wants a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not '" + std::string(text) + "'";
    return false;
  }
  value = *number;
  return true;
}

}  // namespace

bool SimulateOptions::parse(const std::vector<std::string_view>& args, SimulateOptions& options,
                            std::string& error) {
  // Options are collected in a local copy, so a failed parse leaves the caller's options as they
  // were.
  SimulateOptions parsed;
  bool slotGiven = false, mapGiven = false, levelGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--json") {
      parsed.json = true;
      continue;
    }
    // Reading goes on after --help, so a bad argument later in the line still fails the parse and
    // the caller reports that error instead of the usage.
    if (option == "--help" || option == "-h") {
      parsed.help = true;
      continue;
    }
    if (std::find(kValueOptions.begin(), kValueOptions.end(), option) == kValueOptions.end()) {
      error = option.starts_with("-") ? "unknown option '" + std::string(option) + "'"
                                      : "unknown argument '" + std::string(option) + "'";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = std::string(option) + " wants a value";
      return false;
    }
    // The next word is taken as the value even when it looks like an option: "--seed --json" fails
    // as a bad number. Advancing i keeps the loop from reading the value as an option.
    const std::string_view text = args[++i];
    long long value = 0;
    if (option == "--slot") {
      if (!inRange(option, text, 0, kLevelSlotCount - 1, value, error)) return false;
      // With 23 levels to a map, slot 50 becomes map 2 (50 / 23) and level 4 (50 % 23).
      parsed.map = static_cast<int>(value) / kLevelsPerMap;
      parsed.level = static_cast<int>(value) % kLevelsPerMap;
      slotGiven = true;
    } else if (option == "--map") {
      if (!inRange(option, text, 0, kMapCount - 1, value, error)) return false;
      parsed.map = static_cast<int>(value);
      mapGiven = true;
    } else if (option == "--level") {
      if (!inRange(option, text, 0, kLevelsPerMap - 1, value, error)) return false;
      parsed.level = static_cast<int>(value);
      levelGiven = true;
    } else if (option == "--mode") {
      // The position in kModeNames is the game mode's number; a mode equal to the size means no
      // name matched.
      std::size_t mode = 0;
      while (mode < kModeNames.size() && kModeNames[mode] != text) ++mode;
      // Contest's second name has to be tried before the size check, which would otherwise reject
      // it.
      if (text == kContestScreenName) mode = static_cast<std::size_t>(kContestMode);
      if (mode == kModeNames.size()) {
        error = "--mode wants single, coop or contest (versus), not '" + std::string(text) + "'";
        return false;
      }
      parsed.gameMode = static_cast<int>(mode);
    } else if (option == "--vehicle") {
      if (!inRange(option, text, 0, kVehicleCount - 1, value, error)) return false;
      parsed.vehicle = static_cast<int>(value);
    } else if (option == "--props") {
      if (!inRange(option, text, 0, kMaxProps, value, error)) return false;
      parsed.props = static_cast<int>(value);
    } else if (option == "--seed") {
      // The upper bound is the largest 32-bit value, so the cast below loses nothing.
      if (!inRange(option, text, 0, 0xffffffffLL, value, error)) return false;
      parsed.seed = static_cast<std::uint32_t>(value);
    } else if (option == "--games") {
      if (!inRange(option, text, 1, kMaxGames, value, error)) return false;
      parsed.games = static_cast<int>(value);
    } else if (option == "--bot") {
      if (text != kPlayerBotName && text != kIdleBotName) {
        error = "--bot wants player or idle, not '" + std::string(text) + "'";
        return false;
      }
      parsed.bot = std::string(text);
    } else {
      if (skillNamed(text) == nullptr) {
        error = "--player wants " + skillNames() + ", not '" + std::string(text) + "'";
        return false;
      }
      parsed.player = std::string(text);
    }
  }
  // Checked after the loop so the order of the options doesn't matter. The pair is refused even
  // when both name the same level.
  if (slotGiven && (mapGiven || levelGiven)) {
    error = "give either --slot or --map and --level, not both";
    return false;
  }
  options = parsed;
  return true;
}

// The ranges and defaults in this text are typed by hand and must be changed along with the
// constants parse checks against.
std::string SimulateOptions::usage() {
  return "Usage: orevault simulate [options]\n"
         "Plays one level to its end with a simulated player, without a window, and prints the\n"
         "result. The player sees what the screen shows and taps with a person's timing.\n"
         "  --slot L            level slot 0-91 (map x 23 + level)\n"
         "  --map M --level L   map 0-3 and level 0-22 instead of --slot\n"
         "  --mode MODE         single (default), coop or contest (also: versus)\n"
         "  --vehicle V         vehicle 0-5 (default 0)\n"
         "  --props N           stock of each prop (default 0)\n"
         "  --player SKILL      the person playing: casual, skilled (default) or expert\n"
         "  --bot NAME          player (default: the person above) or idle (never taps)\n"
         "  --seed S            seed of the game's random source and the player's (default 1)\n"
         "  --games N           play N games, seeds S to S+N-1, one result line each (default 1)\n"
         "  --json              print the result as one JSON line\n";
}
