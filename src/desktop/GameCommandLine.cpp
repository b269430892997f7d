// Options are a table: each entry names the option, where its value goes and how it is checked,
// so adding one is a line here and a line in the usage.
#include "desktop/GameCommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <variant>

#include "engine/net/UrlText.h"
#include "engine/platform/JoinText.h"

using ov::joinText;

namespace {

using Target = std::variant<bool GameOptions::*, int GameOptions::*, std::uint32_t GameOptions::*,
                            std::string GameOptions::*, ov::RendererChoice GameOptions::*>;

// One row of the option table. The member type held in `target` decides the handling: a bool is a
// flag that takes no value, and the other types select their branch in store().
struct OptionSpec {
  std::string_view name;
  Target target;
  std::string_view valueName;  // empty for flags
  std::string_view help;
};

// The programs beside the game, named by the first argument.
struct SubcommandSpec {
  std::string_view name;
  std::string_view help;
};

// These rows just feed the usage text. The programs are started from a table of the same names in
// main.cpp, so a new subcommand needs a row in both.
constexpr SubcommandSpec kSubcommands[] = {
    {"simulate", "play a level with a simulated player and print its result (simulate --help)"},
    {"levels", "report every level's layout, target and the players' win rates (levels --help)"},
    {"level", "print the fairness report of a workshop level code as JSON (level --help)"},
};

// Members that GameOptions inherits give pointers to members of the base, which the language
// converts to the GameOptions pointers that Target holds. The order here is the order of the usage
// text.
constexpr OptionSpec kOptions[] = {
    {"--data-dir", &GameOptions::dataDir, "DIR", "folder for saves and downloads"},
    {"--res-dir", &GameOptions::resDir, "DIR", "folder searched first for resources"},
    {"--lang", &GameOptions::language, "CODE", "language code (en, zh, ...)"},
    {"--config-server", &GameOptions::configServer, "URL", "configuration server (http or https)"},
    {"--browser", &GameOptions::browser, "CMD", "program that opens web links (xdg-open)"},
    {"--level", &GameOptions::level, "CODE", "play a workshop level code at once"},
    {"--headless", &GameOptions::headless, "", "no visible window, no sound device"},
    {"--frames", &GameOptions::frames, "N", "run N frames, then quit"},
    {"--screenshot", &GameOptions::screenshot, "FILE", "save the last frame as PNG"},
    {"--script", &GameOptions::script, "FILE", "play an input script"},
    {"--screenshot-dir", &GameOptions::screenshotFolder, "DIR",
     "folder for the script's screenshots (default: the current one)"},
    {"--record", &GameOptions::record, "FILE", "write this session's input as a script"},
    {"--seed", &GameOptions::seed, "N", "start the random source from N (0 to 4294967295)"},
    {"--stats", &GameOptions::stats, "", "name the renderer; draw calls, quads every 60 frames"},
    {"--fullscreen", &GameOptions::fullscreen, "", "start in fullscreen (F11 toggles)"},
    {"--renderer", &GameOptions::renderer, "WHICH", "auto, gpu or software (auto: the GPU if any)"},
    {"--verbose", &GameOptions::verbose, "", "also log what goes well (downloads, ads)"},
    {"--help", &GameOptions::help, "", "show this text"},
};

// Names match in full, so neither an abbreviation nor the form "--frames=240" is found; the result
// is then null.
const OptionSpec* findOption(std::string_view name) {
  for (const OptionSpec& spec : kOptions) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// Stores one value; false with a message when it does not fit the option.
bool store(const OptionSpec& spec, std::string_view value, GameOptions& options,
           std::string& error) {
  // The branches go by the type of the target. Flags do not get this far, since parse() sets them
  // itself.
  if (auto* text = std::get_if<std::string GameOptions::*>(&spec.target)) {
    if (value.empty()) {
      error = joinText({spec.name, " needs a non-empty ", spec.valueName});
      return false;
    }
    // This check goes by the option's name, as its target is a plain string like the others.
    if (spec.name == "--config-server" && !ov::isWebUrl(value)) {
      error = joinText({"--config-server needs an http:// or https:// URL, not '", value, "'"});
      return false;
    }
    options.*(*text) = value;
    return true;
  }
  if (auto* seed = std::get_if<std::uint32_t GameOptions::*>(&spec.target)) {
    std::uint32_t parsed = 0;
    const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // from_chars stops at the first character that does not fit, so the end must be compared too:
    // "12x" parses as 12 but is refused. "-1" is no unsigned number and 4294967296 is out of
    // range, while 0 is a valid seed.
    if (status != std::errc() || end != value.data() + value.size()) {
      error =
          joinText({spec.name, " needs a whole number from 0 to 4294967295, not '", value, "'"});
      return false;
    }
    options.*(*seed) = parsed;
    return true;
  }
  if (auto* renderer = std::get_if<ov::RendererChoice GameOptions::*>(&spec.target)) {
    const std::optional<ov::RendererChoice> choice = ov::parseRendererChoice(value);
    if (!choice) {
      error = joinText({spec.name, " needs auto, gpu or software, not '", value, "'"});
      return false;
    }
    options.*(*renderer) = *choice;
    return true;
  }
  // Reached when no branch above matched, which leaves int as the one type. A type added to Target
  // needs its own branch above, or this pointer is null when it is used below.
  auto* number = std::get_if<int GameOptions::*>(&spec.target);
  int parsed = 0;
  const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // Zero is refused along with negative numbers, so a frame count of 0 cannot come from the
  // command line. The headless check in parse() relies on that to tell that no --frames was given.
  if (status != std::errc() || end != value.data() + value.size() || parsed <= 0) {
    error = joinText({spec.name, " needs a positive whole number, not '", value, "'"});
    return false;
  }
  options.*(*number) = parsed;
  return true;
}

// The left column of the usage, wide enough for the longest option and its value.
std::string padded(std::string left) {
  // "  --frames N" has 12 characters and is filled up to 26. The longest entry, "
  // --screenshot-dir DIR", has 22 and still fits; one of more than 24 would get two spaces and
  // push its help text to the right.
  left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
  return left;
}

}  // namespace

bool GameCommandLine::parse(std::span<const std::string_view> args, GameOptions& options,
                            std::string& error) {
  // Work goes on in a copy that starts from the caller's values, so options not named keep them
  // and an error halfway leaves nothing half set. When an option is given twice, the later value
  // replaces the earlier one.
  GameOptions parsed = options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionSpec* spec = findOption(args[i]);
    if (!spec) {
      error = joinText({"unknown option '", args[i], "'"});
      return false;
    }
    if (auto* flag = std::get_if<bool GameOptions::*>(&spec->target)) {
      parsed.*(*flag) = true;
      continue;
    }
    // This comes before the value is fetched, because the step to args[++i] below would otherwise
    // read past the end.
    if (i + 1 == args.size()) {
      error = joinText({spec->name, " needs a value (", spec->valueName, ")"});
      return false;
    }
    // The increment consumes the value, so the loop does not look it up as an option of its own.
    if (!store(*spec, args[++i], parsed, error)) return false;
  }
  // Nobody can see or end a headless run that has nothing to do.
  if (parsed.headless && parsed.frames == 0 && parsed.script.empty() && parsed.screenshot.empty()) {
    error =
        "--headless shows nothing: give it --frames N, --script FILE or --screenshot FILE, e.g. "
        "./play.sh --headless --frames 240 --screenshot menu.png";
    return false;
  }
  // The caller's options change here and nowhere earlier, after the check that needs all of them
  // together.
  options = std::move(parsed);
  return true;
}

std::string GameCommandLine::usage(std::string_view programName) {
  std::string text = joinText({"Usage: ", programName, " [options]\n       ", programName,
                               " SUBCOMMAND [arguments]\n\nOptions:\n"});
  // The lines come from the same table that parse() searches, so an accepted option is also
  // listed.
  for (const OptionSpec& spec : kOptions) {
    std::string left = joinText({"  ", spec.name});
    if (!spec.valueName.empty()) left += joinText({" ", spec.valueName});
    text += padded(std::move(left)) + std::string(spec.help) + "\n";
  }
  text += "\nSubcommands:\n";
  for (const SubcommandSpec& command : kSubcommands) {
    text += padded(joinText({"  ", command.name})) + std::string(command.help) + "\n";
  }
  // Unlike the lists above, this text is written by hand and has to be kept in step with the
  // script format.
  text +=
      "\nScript lines (seconds of game time, design points with the origin lower left):\n"
      "  at 2.0 tap 512 300\n"
      "  at 3.5 key back\n"
      "  at 4.0 drag 800 320 300 320 0.4   (from, to, duration)\n"
      "  at 4.5 down 1 200 300, move 1 210 300, up 1 210 300, cancel 1 210 300   (id, point)\n"
      "  at 5.0 press keyboard p, release pad1 enter   (device, key)\n"
      "  at 5.5 pad 1 connect, pad 1 a, pad 1 disconnect   (a virtual controller)\n"
      "  at 5.8 background, foreground\n"
      "  at 6.0 screenshot name.png\n"
      "  at 9.0 quit\n"
      "  at 0 seed 42   (only at 0; wins over --seed)\n";
  return text;
}

// Parsed options cannot tell a value that was given from a default that equals it, so the raw
// arguments are searched. main() uses this to let "--renderer auto" win over a saved renderer.
bool GameCommandLine::gives(std::span<const std::string_view> args, std::string_view option) {
  return std::ranges::find(args, option) != args.end();
}
