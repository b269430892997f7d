// Values come from the game's own item tables, so the report and the game never disagree.
#include "game/report/LevelSummary.h"

#include <cstdio>
#include <sstream>

#include "data/LevelTargets.h"
#include "game/items/AnimalTypes.h"
#include "game/items/ValuableTable.h"
#include "game/levels/LevelTable.h"

namespace {

// Codes from kAnimalCodeBase up index the animal table, counted from that base; lower codes are
// looked up among the valuables. A code found in neither is worth 0, so items that pay nothing can
// stay in a layout without special handling.
int valueOfCode(int code) {
  if (code >= kAnimalCodeBase) {
    const AnimalType* type = animalType(code - kAnimalCodeBase);
    return type != nullptr ? type->value : 0;
  }
  const ValuableRow row = valuableRow(code);
  return row == kNotAValuable ? 0 : row.value;
}

// Only this many leading entries of the slot's code and position arrays are read. The slot is used
// as an index unchecked, so callers must pass a valid one.
std::size_t itemCount(const LevelTable& table, int slot) {
  return static_cast<std::size_t>(table.levelItemCount[static_cast<std::size_t>(slot)]);
}

}  // namespace

// Slots are numbered map by map, so the quotient gives the map and the remainder the level within
// it, both from 0. The summary keeps a pointer to the table because toJson and toRow read the
// layout again.
LevelSummary LevelSummary::of(const LevelTable& table, int slot) {
  LevelSummary summary;
  summary.slot = slot;
  summary.map = slot / kLevelsPerMap;
  summary.level = slot % kLevelsPerMap;
  summary.target = static_cast<int>(levelTargetMoney(summary.map, summary.level));
  summary.fieldValue = fieldValueOf(table, slot);
  summary.table = &table;
  return summary;
}

int LevelSummary::fieldValueOf(const LevelTable& table, int slot) {
  int value = 0;
  const auto& codes = table.levelItemCode[static_cast<std::size_t>(slot)];
  for (std::size_t i = 0; i < itemCount(table, slot); ++i) value += valueOfCode(codes[i]);
  return value;
}

// Each game is counted twice: in results and in exactly one of clear and fogged. The two parts
// therefore add up to the whole, which the fog share in toJson relies on.
void LevelSummary::add(std::size_t column, bool won, double margin, bool underFog) {
  results[column].add(won, margin);
  (underFog ? fogged : clear)[column].add(won, margin);
}

std::string LevelSummary::toJson() const {
  std::ostringstream out;
  const auto row = static_cast<std::size_t>(slot);
  out << "{\"slot\":" << slot << ",\"map\":" << map << ",\"level\":" << level
      << ",\"count\":" << itemCount(*table, slot) << ",\"codes\":[";
  for (std::size_t i = 0; i < itemCount(*table, slot); ++i)
    out << (i ? "," : "") << table->levelItemCode[row][i];
  out << "],\"positions\":[";
  for (std::size_t i = 0; i < itemCount(*table, slot); ++i)
    out << (i ? "," : "") << "[" << table->levelItemPos[row][i].x << ","
        << table->levelItemPos[row][i].y << "]";
  out << "],\"target\":" << target << ",\"field_value\":" << fieldValue;
  // Set only after the positions, which keep the stream's default number format. From here a rate
  // of 0.5 prints as 0.50.
  out.setf(std::ios::fixed);
  out.precision(2);
  // These repeat rates that follow under longer keys: win_basic equals win_basic_skilled.
  for (const PlainKey& plain : kPlainKeys)
    out << ",\"" << plain.key << "\":" << results[plain.column].winRate();
  for (std::size_t i = 0; i < kReportColumns.size(); ++i) {
    const std::string name = std::string(kReportColumns[i].setup) + "_" + kReportColumns[i].player;
    // The stream is shared, so the three decimals of the interval must be set back to two before
    // the next rate or margin is written.
    auto rate = [&out](const std::string& key, const WinStatistics& games) {
      const WinStatistics::Interval interval = games.interval();
      out << ",\"win_" << key << "\":" << games.winRate();
      out.precision(3);
      out << ",\"ci_" << key << "\":[" << interval.low << "," << interval.high << "]";
      out.precision(2);
    };
    rate(name, results[i]);
    out << ",\"margin_" << name << "\":" << results[i].medianMargin();
    rate("clear_" + name, clear[i]);
    rate("fog_" + name, fogged[i]);
    // With 25 of 100 games fogged this gives 0.25; a column without games gives 0 instead of
    // dividing by zero.
    out << ",\"fog_share_" << name << "\":"
        << (results[i].games > 0 ? static_cast<double>(fogged[i].games) / results[i].games : 0.0);
  }
  out << "}";
  return out.str();
}

// The labels from b/cas to cop/s follow the order of kReportColumns, and the widths match the
// formats in toRow, so a new column needs changes here too.
std::string LevelSummary::tableHeader() {
  return "slot map level count target  field  ratio  b/cas  b/ski  b/exp  bst/e  cop/s  margin";
}

std::string LevelSummary::toRow() const {
  // A row of ordinary values takes 84 characters: 41 up to the ratio, 7 for each of the five rates
  // and 8 for the margin.
  char row[160];
  int written = std::snprintf(row, sizeof row, "%4d %3d %5d %5zu %6d %6d %6.2f", slot, map, level,
                              itemCount(*table, slot), target, fieldValue,
                              target > 0 ? static_cast<double>(fieldValue) / target : 0.0);
  for (const WinStatistics& result : results)
    written += std::snprintf(row + written, sizeof row - static_cast<std::size_t>(written),
                             " %6.2f", result.winRate());
  std::snprintf(row + written, sizeof row - static_cast<std::size_t>(written), " %7.2f",
                results[kMarginColumn].medianMargin());
  return row;
}
