// A line-by-line reader of the layouts file. Every slot must appear once, in order, with its map
// and level spelled out and exactly as many item lines as its count says, so a slip in the file
// shows up as a message naming the slot and line instead of as a wrong level.
#include "game/levels/LevelTable.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableTable.h"
#include "game/levels/LevelData.h"
#include "toolchain/FromChars.h"

namespace {

// Positions stay near the design space: animals start at most a little off screen.
constexpr float kMinX = -256.0f, kMaxX = 1024.0f + 256.0f;
constexpr float kMinY = 0.0f, kMaxY = 768.0f;

// The words are views into the line, so they hold only as long as the text being parsed. A
// carriage return counts as a blank, which lets files with Windows line ends read the same.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') ++at;
    // Trailing blanks leave at equal to start, so no empty word is ever stored; Reader::line
    // relies on that when it looks at the first character of the first word.
    if (at > start) result.push_back(line.substr(start, at - start));
  }
  return result;
}

std::optional<int> toInt(std::string_view word) {
  int value = 0;
  // The whole word must be used up: "12x" stops early and is refused, as is a number too large for
  // an int.
  const auto [end, status] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (status != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

std::optional<float> toFloat(std::string_view word) {
  float value = 0.0f;
  const auto [end, status] = toolchain::fromChars(word.data(), word.data() + word.size(), value);
  // The finite test has to be here because a NaN would slip through the range check in item(),
  // where each comparison with it is false.
  if (status != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A code the game can make: an animal type, or a valuable with a row in the valuables table.
bool isKnownCode(int code) {
  // Code 261 is type 11 and known; 262 gives type 12, for which animalType returns null. Codes 160
  // to 249 fall through to the valuables table and are refused there.
  if (code >= kAnimalCodeBase) return animalType(code - kAnimalCodeBase) != nullptr;
  return valuableRow(code) != kNotAValuable;
}

// Keeps the slot being filled and how many of its items have arrived. Call line() for each line in
// file order, stop at the first false, and call finish() once at the end.
class Reader {
 public:
  Reader(LevelTable& table, std::string& error) : table_(table), error_(error) {}

  bool line(int number, std::string_view text) {
    // Set before any check, since fail() puts this number in its message.
    lineNumber_ = number;
    const std::vector<std::string_view> parts = words(text);
    if (parts.empty() || parts.front().front() == '#') return true;
    if (parts.front() == "slot") return header(parts);
    return item(parts);
  }

  bool finish() {
    // No header follows the last slot, so its item count has to be checked here.
    if (!closeSlot()) return false;
    // slot_ is the last slot begun, or -1 for none, so slot_ + 1 is the number found.
    if (slot_ + 1 < kLevelSlotCount) {
      error_ = "end of file: " + std::to_string(kLevelSlotCount) + " slots expected, " +
               std::to_string(slot_ + 1) + " found";
      return false;
    }
    return true;
  }

 private:
  bool fail(const std::string& what) {
    error_ = (slot_ >= 0 ? "slot " + std::to_string(slot_) + ", " : std::string()) + "line " +
             std::to_string(lineNumber_) + ": " + what;
    return false;
  }

  // "slot L map M level N count C"
  bool header(const std::vector<std::string_view>& parts) {
    // The previous slot is closed while slot_ still names it, so a shortage is reported against
    // the right slot, though with the line number of this header.
    if (!closeSlot()) return false;
    const std::optional<int> slot = parts.size() > 1 ? toInt(parts[1]) : std::nullopt;
    if (parts.size() != 8 || parts[2] != "map" || parts[4] != "level" || parts[6] != "count" ||
        !slot)
      return fail("expected \"slot L map M level N count C\"");
    // As slot_ starts at -1, the first header must say 0; repeated, skipped and negative slots all
    // fail here.
    if (*slot != slot_ + 1)
      return fail("slot " + std::string(parts[1]) + " out of order, slot " +
                  std::to_string(slot_ + 1) + " expected");
    slot_ = *slot;
    // Must come before the table is written, as slot_ is the array index from here on.
    if (slot_ >= kLevelSlotCount)
      return fail("only " + std::to_string(kLevelSlotCount) + " slots exist");
    const std::optional<int> map = toInt(parts[3]);
    const std::optional<int> level = toInt(parts[5]);
    // With 23 levels per map, slot 50 must say map 2 (50 / 23) and level 4 (50 % 23).
    if (!map || !level || *map != slot_ / kLevelsPerMap || *level != slot_ % kLevelsPerMap)
      return fail("map and level must be " + std::to_string(slot_ / kLevelsPerMap) + " and " +
                  std::to_string(slot_ % kLevelsPerMap));
    const std::optional<int> count = toInt(parts[7]);
    if (!count || *count < 1) return fail("count must be a number of at least 1");
    // Together with the items_ check in item(), this limit keeps the column index inside the
    // table's rows.
    if (*count > kLevelItemColumns)
      return fail("count " + std::to_string(*count) + " is more than " +
                  std::to_string(kLevelItemColumns));
    count_ = *count;
    items_ = 0;
    table_.levelItemCount[static_cast<std::size_t>(slot_)] = count_;
    return true;
  }

  // "code x y"
  bool item(const std::vector<std::string_view>& parts) {
    if (slot_ < 0) return fail("an item before the first slot");
    // Refusing the surplus item at once makes the message name its own line.
    if (items_ >= count_) return fail("more items than the count " + std::to_string(count_));
    if (parts.size() != 3) return fail("expected \"code x y\"");
    const std::optional<int> code = toInt(parts[0]);
    if (!code || !isKnownCode(*code)) return fail("unknown item code " + std::string(parts[0]));
    const std::optional<float> x = toFloat(parts[1]);
    const std::optional<float> y = toFloat(parts[2]);
    // The missing values are tested first, as the comparisons read them; positions exactly on a
    // limit are accepted.
    if (!x || !y || *x < kMinX || *x > kMaxX || *y < kMinY || *y > kMaxY)
      return fail("position " + std::string(parts[1]) + " " + std::string(parts[2]) +
                  " is not a number inside the field");
    const auto slot = static_cast<std::size_t>(slot_);
    const auto column = static_cast<std::size_t>(items_);
    table_.levelItemCode[slot][column] = *code;
    table_.levelItemPos[slot][column] = ov::Vec2(*x, *y);
    ++items_;
    return true;
  }

  bool closeSlot() {
    // Before the first header there is nothing to close. Since item() refuses any surplus, a
    // mismatch here means too few items.
    if (slot_ < 0 || items_ == count_) return true;
    return fail("count " + std::to_string(count_) + " but " + std::to_string(items_) +
                " items");
  }

  LevelTable& table_;
  std::string& error_;
  int lineNumber_ = 0;
  int slot_ = -1;
  int count_ = 0;
  int items_ = 0;
};

}  // namespace

bool LevelTable::parse(std::string_view text, LevelTable& table, std::string& error) {
  // Filled on the side and copied only after finish() succeeds, so a failure halfway leaves the
  // caller's table alone.
  LevelTable parsed;
  Reader reader(parsed, error);
  int number = 0;
  std::size_t at = 0;
  // With <=, a text that is empty or ends in a newline yields one last empty line, which the
  // reader skips as blank.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (!reader.line(++number, text.substr(at, end - at))) return false;
    at = end + 1;
  }
  if (!reader.finish()) return false;
  table = parsed;
  return true;
}

const LevelTable& LevelTable::builtIn() {
  // The initialiser runs on the first call only. If parsing fails, parsed keeps its zero counts
  // and is still what every later call returns.
  static const LevelTable table = [] {
    LevelTable parsed;
    std::string error;
    if (!LevelTable::parse(LevelData::text(), parsed, error)) ov::logError("levels", error);
    return parsed;
  }();
  return table;
}
