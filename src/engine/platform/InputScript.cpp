// Each command word has a table entry with the number of arguments it takes and how they fill
// the command, so the parser itself only splits words and reads numbers.
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/platform/JoinText.h"
#include "engine/platform/ScriptScreenshot.h"
#include "toolchain/FromChars.h"
#include "toolchain/Ranges.h"

namespace ov {
namespace {

struct KeyName {
  std::string_view name;
  KeyCode key;
};

// Two names may share a key, as "back" and "escape" do. keyName() returns the first match, so the
// order decides which one a recording uses.
constexpr KeyName kKeyNames[] = {
    {"back", KeyCode::Back},   {"escape", KeyCode::Back}, {"backspace", KeyCode::Backspace},
    {"enter", KeyCode::Enter}, {"space", KeyCode::Space}, {"tab", KeyCode::Tab},
    {"left", KeyCode::Left},   {"right", KeyCode::Right}, {"up", KeyCode::Up},
    {"down", KeyCode::Down},   {"menu", KeyCode::Menu},   {"pause", KeyCode::Pause},
};

// Letters, digits and function keys follow each other in the key codes as in their names.
struct KeyRun {
  char first;
  int count;
  KeyCode firstKey;
};

constexpr KeyRun kKeyRuns[] = {
    {'a', 26, KeyCode::A},
    {'0', 10, KeyCode::Num0},
};
// Function keys are handled apart from the runs above because their names have a prefix and up to
// two digits.
constexpr int kFunctionKeys = 12;

struct PadActionName {
  std::string_view name;
  ScriptCommand::PadAction action;
};

constexpr PadActionName kPadActions[] = {
    {"connect", ScriptCommand::PadAction::Connect},
    {"disconnect", ScriptCommand::PadAction::Disconnect},
    {"a", ScriptCommand::PadAction::A},
    {"b", ScriptCommand::PadAction::B},
    {"back", ScriptCommand::PadAction::Back},
    {"start", ScriptCommand::PadAction::Start},
    {"up", ScriptCommand::PadAction::Up},
    {"down", ScriptCommand::PadAction::Down},
    {"left", ScriptCommand::PadAction::Left},
    {"right", ScriptCommand::PadAction::Right},
};

constexpr std::string_view kKeyboardName = "keyboard";
constexpr std::string_view kPadPrefix = "pad";
// The message in readPad() spells this limit out, so the two have to change together.
constexpr int kMaxPads = 8;

// The words are views into the line's text and are valid only as long as that text is. A carriage
// return counts as a blank, so files with CR LF line ends read the same.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Blanks at the end of a line leave an empty word here. Dropping it lets parse() recognise a
    // blank line by its empty word list.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool readNumber(std::string_view word, float& out) {
  const auto [end, status] = toolchain::fromChars(word.data(), word.data() + word.size(), out);
  // The number must use up the whole word, so "12x" is refused, and so are infinities and NaN.
  return status == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Reads all words as numbers; false naming the first that is not one.
bool readNumbers(std::span<const std::string_view> words, std::vector<float>& out,
                 std::string& error) {
  out.clear();
  for (std::string_view word : words) {
    float value = 0.0f;
    if (!readNumber(word, value)) {
      error = joinText({"'", word, "' is not a number"});
      return false;
    }
    out.push_back(value);
  }
  return true;
}

// A minus sign is accepted, so callers check the range themselves. On a word such as "12x" the
// result is false although out already holds 12.
bool readWhole(std::string_view word, int& out) {
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), out);
  return status == std::errc() && end == word.data() + word.size();
}

// A device name: "keyboard" or "pad1" to "pad8"; -1 when it is neither.
int deviceNamed(std::string_view name) {
  if (name == kKeyboardName) return 0;
  int pad = 0;
  // "pad3" leaves "3" and gives 3; a bare "pad" leaves nothing to read and is refused.
  if (!name.starts_with(kPadPrefix) || !readWhole(name.substr(kPadPrefix.size()), pad)) return -1;
  return pad >= 1 && pad <= kMaxPads ? pad : -1;
}

bool readKey(std::string_view name, KeyCode& key, std::string& error) {
  key = InputScript::keyNamed(name);
  // KeyCode::None doubles as the answer for an unknown name, so no entry of the name tables may
  // map to it.
  if (key != KeyCode::None) return true;
  error = joinText({"unknown key '", name, "'"});
  return false;
}

// A touch command: id x y.
bool readTouch(std::span<const std::string_view> args, ScriptCommand& command, std::string& error) {
  std::vector<float> numbers;
  // The id is read as a whole number, apart from the coordinates, which may have fractions.
  // fillCommand() has already made sure that there are three words.
  if (!readWhole(args[0], command.touchId) || command.touchId < 0) {
    error = joinText({"'", args[0], "' is not a touch id"});
    return false;
  }
  if (!readNumbers(args.subspan(1), numbers, error)) return false;
  command.from = {numbers[0], numbers[1]};
  return true;
}

bool readPad(std::span<const std::string_view> args, ScriptCommand& command, std::string& error) {
  if (!readWhole(args[0], command.pad) || command.pad < 1 || command.pad > kMaxPads) {
    error = joinText({"'", args[0], "' is not a controller from 1 to 8"});
    return false;
  }
  const auto it = toolchain::ranges::find(kPadActions, args[1], &PadActionName::name);
  if (it == std::end(kPadActions)) {
    error = joinText({"unknown controller action '", args[1], "'"});
    return false;
  }
  command.padAction = it->action;
  return true;
}

// One row of the command table: the word in the script, the kind it becomes and what must follow
// it.
struct CommandSpec {
  std::string_view word;
  ScriptCommand::Kind kind;
  std::size_t arguments;
  // Whether all arguments are plain numbers, which fillCommand() then reads in one go before its
  // switch.
  bool numeric;
};

// The argument counts are what keeps the indexing in fillCommand() and its helpers within bounds,
// so a row and its case must change together.
constexpr CommandSpec kCommands[] = {
    {"tap", ScriptCommand::Kind::Tap, 2, true},
    {"key", ScriptCommand::Kind::Key, 1, false},
    {"drag", ScriptCommand::Kind::Drag, 5, true},
    {"screenshot", ScriptCommand::Kind::Screenshot, 1, false},
    {"quit", ScriptCommand::Kind::Quit, 0, false},
    {"down", ScriptCommand::Kind::Down, 3, false},
    {"move", ScriptCommand::Kind::Move, 3, false},
    {"up", ScriptCommand::Kind::Up, 3, false},
    {"cancel", ScriptCommand::Kind::Cancel, 3, false},
    {"press", ScriptCommand::Kind::Press, 2, false},
    {"release", ScriptCommand::Kind::Release, 2, false},
    {"pad", ScriptCommand::Kind::Pad, 2, false},
    {"background", ScriptCommand::Kind::Background, 0, false},
    {"foreground", ScriptCommand::Kind::Foreground, 0, false},
    {"seed", ScriptCommand::Kind::Seed, 1, false},
};

// Fills the command from the words after the command word; false with a message.
bool fillCommand(const CommandSpec& spec, std::span<const std::string_view> args,
                 ScriptCommand& command, std::string& error) {
  // Checked before anything else because the code below indexes args without looking at its size.
  if (args.size() != spec.arguments) {
    error = joinText({"'", spec.word, "' takes ", std::to_string(spec.arguments),
                      " argument(s), got ", std::to_string(args.size())});
    return false;
  }
  command.kind = spec.kind;
  std::vector<float> numbers;
  // The numbers are filled only for rows marked numeric. Tap and Drag index them, so their rows
  // must keep that mark.
  if (spec.numeric && !readNumbers(args, numbers, error)) return false;
  switch (spec.kind) {
    case ScriptCommand::Kind::Tap:
      command.from = {numbers[0], numbers[1]};
      return true;
    case ScriptCommand::Kind::Drag:
      command.from = {numbers[0], numbers[1]};
      command.to = {numbers[2], numbers[3]};
      command.duration = numbers[4];
      if (command.duration < 0.0f) {
        error = "a drag cannot last a negative time";
        return false;
      }
      return true;
    case ScriptCommand::Kind::Key:
      return readKey(args[0], command.key, error);
    case ScriptCommand::Kind::Down:
    case ScriptCommand::Kind::Move:
    case ScriptCommand::Kind::Up:
    case ScriptCommand::Kind::Cancel:
      return readTouch(args, command, error);
    case ScriptCommand::Kind::Press:
    case ScriptCommand::Kind::Release:
      command.device = deviceNamed(args[0]);
      if (command.device < 0) {
        error = joinText({"unknown device '", args[0], "' (keyboard, pad1, pad2, ...)"});
        return false;
      }
      return readKey(args[1], command.key, error);
    case ScriptCommand::Kind::Pad:
      return readPad(args, command, error);
    case ScriptCommand::Kind::Seed: {
      const auto [end, status] =
          std::from_chars(args[0].data(), args[0].data() + args[0].size(), command.seed);
      if (status != std::errc() || end != args[0].data() + args[0].size()) {
        error = joinText({"'", args[0], "' is not a seed from 0 to 4294967295"});
        return false;
      }
      // parseLine() has set the time before this runs, so the seed can be tied to the start of the
      // script here.
      if (command.at != 0.0f) {
        error = "a seed belongs at 0";
        return false;
      }
      return true;
    }
    case ScriptCommand::Kind::Screenshot:
      // Names are checked while parsing, so a refused one fails the whole script before any
      // command is handed out.
      if (!ScriptScreenshot::isAllowedName(args[0], error)) return false;
      command.file = args[0];
      return true;
    case ScriptCommand::Kind::Background:
    case ScriptCommand::Kind::Foreground:
    case ScriptCommand::Kind::Quit:
      return true;
  }
  // Each kind in the table returns from the switch; this covers a value outside it.
  return false;
}

// For "at 1.5 tap 100 200" the time becomes 1.5, the third word selects the tap row, and "100" and
// "200" go to fillCommand() as its arguments.
bool parseLine(std::string_view line, ScriptCommand& command, std::string& error) {
  const std::vector<std::string_view> words = splitWords(line);
  if (words.size() < 3 || words[0] != "at") {
    error = "expected 'at SECONDS COMMAND ...'";
    return false;
  }
  // readNumber() lets only finite values through, which the sort by time in parse() needs: a NaN
  // would have no place in the order.
  if (!readNumber(words[1], command.at) || command.at < 0.0f) {
    error = joinText({"'", words[1], "' is not a time in seconds"});
    return false;
  }
  const auto spec = toolchain::ranges::find(kCommands, words[2], &CommandSpec::word);
  if (spec == std::end(kCommands)) {
    error = joinText({"unknown command '", words[2], "'"});
    return false;
  }
  return fillCommand(*spec, std::span(words).subspan(3), command, error);
}

}  // namespace

bool InputScript::parse(std::string_view text, std::vector<ScriptCommand>& commands,
                        std::string& error) {
  commands.clear();
  // Commands are gathered aside and moved out only at the end, so after a mistake the caller's
  // list is empty, not half filled.
  std::vector<ScriptCommand> parsed;
  int lineNumber = 0;
  std::size_t start = 0;
  // A start equal to the size still gets a pass: it is the empty line after a final newline, or an
  // empty text, which parses as no commands. The step past end then ends the loop.
  while (start <= text.size()) {
    // Without a further newline find() returns npos, and the minimum turns that into the end of
    // the text, so an unterminated last line is read too.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Counted before blank and comment lines are skipped, so messages give the line's number in
    // the text.
    ++lineNumber;
    // A '#' starts a comment wherever it stands, even inside a word, so no argument can contain
    // one.
    line = line.substr(0, std::min(line.find('#'), line.size()));
    if (splitWords(line).empty()) continue;
    ScriptCommand command;
    command.line = lineNumber;
    std::string problem;
    if (!parseLine(line, command, problem)) {
      error = joinText({"line ", std::to_string(lineNumber), ": ", problem});
      return false;
    }
    parsed.push_back(std::move(command));
  }
  // The sort must be stable: a recording gives all input of one frame the same time, and a down
  // and up sharing it must not change places.
  toolchain::ranges::stable_sort(parsed, {}, &ScriptCommand::at);
  commands = std::move(parsed);
  return true;
}

KeyCode InputScript::keyNamed(std::string_view name) {
  const auto it = toolchain::ranges::find(kKeyNames, name, &KeyName::name);
  if (it != std::end(kKeyNames)) return it->key;
  for (const KeyRun& run : kKeyRuns) {
    // Only one-character names are letters or digits, so "f" is found here as a letter while "f1"
    // goes on to the function keys. "c" is 2 past 'a' and gives the code 2 past KeyCode::A.
    if (name.size() == 1 && name[0] >= run.first && name[0] < run.first + run.count) {
      return static_cast<KeyCode>(static_cast<int>(run.firstKey) + (name[0] - run.first));
    }
  }
  int number = 0;
  if (name.starts_with('f') && readWhole(name.substr(1), number) && number >= 1 &&
      number <= kFunctionKeys) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
  }
  return KeyCode::None;
}

// The reverse of keyNamed(), trying the tables in the same order. A key that none of them covers
// gives an empty string, which the recorder takes as a sign to skip it.
std::string InputScript::keyName(KeyCode key) {
  const auto it = toolchain::ranges::find(kKeyNames, key, &KeyName::key);
  if (it != std::end(kKeyNames)) return std::string(it->name);
  const int code = static_cast<int>(key);
  for (const KeyRun& run : kKeyRuns) {
    const int offset = code - static_cast<int>(run.firstKey);
    if (offset >= 0 && offset < run.count) return std::string(1, char(run.first + offset));
  }
  const int function = code - static_cast<int>(KeyCode::F1);
  // An offset of 0 is "f1" and 11 is "f12"; codes outside that range have no name.
  if (function >= 0 && function < kFunctionKeys) return "f" + std::to_string(function + 1);
  return {};
}

// The reverse of deviceNamed() for 0 to 8. The number is not checked, so 9 gives "pad9", which the
// parser refuses.
std::string InputScript::deviceName(int device) {
  return device == 0 ? std::string(kKeyboardName) : joinText({kPadPrefix, std::to_string(device)});
}

}  // namespace ov
