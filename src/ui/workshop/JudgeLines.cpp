/*
 * Recognises a game line by searching it for fixed keys instead of parsing it as a whole, then
 * adds the result to the progress.
 */
#include "ui/workshop/JudgeLines.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// The quotes and colon keep "game" from matching inside "games". The digits must follow the colon
// at once, as from_chars skips no spaces; a number too large for int also gives nullopt.
std::optional<int> numberAt(std::string_view line, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\":";
  const std::size_t at = line.find(quoted);
  if (at == std::string_view::npos) return std::nullopt;
  int value = 0;
  const char* first = line.data() + at + quoted.size();
  const auto [end, status] = std::from_chars(first, line.data() + line.size(), value);
  if (status != std::errc() || end == first) return std::nullopt;
  return value;
}

std::optional<std::size_t> columnOf(std::string_view line) {
  for (std::size_t column = 0; column < kFairnessColumns.size(); ++column) {
    const std::string key = std::string("\"player\":\"") + kFairnessColumns[column].name + "\"";
    if (line.find(key) != std::string_view::npos) return column;
  }
  return std::nullopt;
}

}  // namespace

bool JudgeLines::read(std::string_view line, LevelJudge::Progress& progress) {
  const std::optional<int> game = numberAt(line, "game");
  const std::optional<int> of = numberAt(line, "of");
  const std::optional<int> money = numberAt(line, "money");
  const std::optional<int> target = numberAt(line, "target");
  const std::optional<std::size_t> column = columnOf(line);
  // Everything is checked before progress is touched, so a rejected line leaves it unchanged. The
  // game number only helps recognise the line; the played count comes from the report.
  if (!game || !of || !money || !target || !column) return false;
  progress.report.add(*column, line.find("\"won\":true") != std::string_view::npos, *money,
                      *target);
  progress.played = progress.report.gamesPlayed();
  progress.expected = *of;
  return true;
}
