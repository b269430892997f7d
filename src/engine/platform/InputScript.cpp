// Each command word has a table entry with the number of arguments it takes and how they fill
// the command, so the parser itself only splits words and reads numbers.
#include "engine/platform/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>

#include "engine/platform/JoinText.h"

namespace ov {
namespace {

struct KeyName {
  std::string_view name;
  KeyCode key;
};

constexpr KeyName kKeyNames[] = {
    {"back", KeyCode::Back},   {"escape", KeyCode::Back}, {"backspace", KeyCode::Backspace},
    {"enter", KeyCode::Enter}, {"space", KeyCode::Space}, {"tab", KeyCode::Tab},
    {"left", KeyCode::Left},   {"right", KeyCode::Right}, {"up", KeyCode::Up},
    {"down", KeyCode::Down},   {"menu", KeyCode::Menu},   {"pause", KeyCode::Pause},
};

std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

bool readNumber(std::string_view word, float& out) {
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), out);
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

struct CommandSpec {
  std::string_view word;
  ScriptCommand::Kind kind;
  std::size_t arguments;
  bool numeric;
};

constexpr CommandSpec kCommands[] = {
    {"tap", ScriptCommand::Kind::Tap, 2, true},
    {"key", ScriptCommand::Kind::Key, 1, false},
    {"drag", ScriptCommand::Kind::Drag, 5, true},
    {"screenshot", ScriptCommand::Kind::Screenshot, 1, false},
    {"quit", ScriptCommand::Kind::Quit, 0, false},
};

// Fills the command from the words after the command word; false with a message.
bool fillCommand(const CommandSpec& spec, std::span<const std::string_view> args,
                 ScriptCommand& command, std::string& error) {
  if (args.size() != spec.arguments) {
    error = joinText({"'", spec.word, "' takes ", std::to_string(spec.arguments),
                      " argument(s), got ", std::to_string(args.size())});
    return false;
  }
  command.kind = spec.kind;
  std::vector<float> numbers;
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
      command.key = InputScript::keyNamed(args[0]);
      if (command.key == KeyCode::None) {
        error = joinText({"unknown key '", args[0], "'"});
        return false;
      }
      return true;
    case ScriptCommand::Kind::Screenshot:
      command.file = args[0];
      return true;
    case ScriptCommand::Kind::Quit:
      return true;
  }
  return false;
}

bool parseLine(std::string_view line, ScriptCommand& command, std::string& error) {
  const std::vector<std::string_view> words = splitWords(line);
  if (words.size() < 3 || words[0] != "at") {
    error = "expected 'at SECONDS COMMAND ...'";
    return false;
  }
  if (!readNumber(words[1], command.at) || command.at < 0.0f) {
    error = joinText({"'", words[1], "' is not a time in seconds"});
    return false;
  }
  const auto spec = std::ranges::find(kCommands, words[2], &CommandSpec::word);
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
  std::vector<ScriptCommand> parsed;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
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
  std::ranges::stable_sort(parsed, {}, &ScriptCommand::at);
  commands = std::move(parsed);
  return true;
}

KeyCode InputScript::keyNamed(std::string_view name) {
  const auto it = std::ranges::find(kKeyNames, name, &KeyName::name);
  return it == std::end(kKeyNames) ? KeyCode::None : it->key;
}

}  // namespace ov
