// The verdict reads the columns from the kindest player up: a level most casual players win is
// gentle, one a skilled player wins more often than not is fair, one an expert wins now and then
// is hard; a level the expert only wins with the best kit needs props, and one nobody wins is
// lost from the start.
#include "game/workshop/FairnessReport.h"

#include <sstream>

namespace {

constexpr double kGentleRate = 0.75;  // casual players
constexpr double kFairRate = 0.5;     // skilled players
constexpr double kHardRate = 0.05;    // experts, basic kit; also the props column's bar

struct VerdictText {
  const char* words;
  const char* key;
};

constexpr std::array<VerdictText, 5> kVerdictTexts = {{
    {"gentle", "workshop_verdict_gentle"},
    {"fair", "workshop_verdict_fair"},
    {"hard", "workshop_verdict_hard"},
    {"only with props", "workshop_verdict_props"},
    {"cannot be won", "workshop_verdict_lost"},
}};

}  // namespace

void FairnessReport::add(std::size_t column, bool won, int money, int target) {
  columns[column].add(won, target > 0 ? static_cast<double>(money) / target : 0.0);
}

bool FairnessReport::needsProps(int seeds) const {
  const WinStatistics& expert = columns[kPropsColumn - 1];
  return expert.games >= seeds && expert.winRate() < kHardRate;
}

bool FairnessReport::complete(int seeds) const {
  for (std::size_t i = 0; i < kPropsColumn; ++i)
    if (columns[i].games < seeds) return false;
  return !needsProps(seeds) || columns[kPropsColumn].games >= seeds;
}

int FairnessReport::gamesExpected(int seeds) const {
  return seeds * static_cast<int>(kPropsColumn + (needsProps(seeds) ? 1 : 0));
}

int FairnessReport::gamesPlayed() const {
  int played = 0;
  for (const WinStatistics& column : columns) played += column.games;
  return played;
}

Verdict FairnessReport::verdict() const {
  if (columns[0].winRate() >= kGentleRate) return Verdict::Gentle;
  if (columns[1].winRate() >= kFairRate) return Verdict::Fair;
  if (columns[2].winRate() >= kHardRate) return Verdict::Hard;
  if (columns[kPropsColumn].winRate() >= kHardRate) return Verdict::OnlyWithProps;
  // A rare win with the basic kit is still a win a person can hope for.
  return columns[2].wins > 0 ? Verdict::Hard : Verdict::CannotBeWon;
}

const char* FairnessReport::verdictWords(Verdict verdict) {
  return kVerdictTexts[static_cast<std::size_t>(verdict)].words;
}

const char* FairnessReport::verdictKey(Verdict verdict) {
  return kVerdictTexts[static_cast<std::size_t>(verdict)].key;
}

std::string FairnessReport::toJson() const {
  std::ostringstream out;
  out << "{\"verdict\":\"" << verdictWords(verdict()) << "\",\"players\":[";
  bool first = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const WinStatistics& column = columns[i];
    if (column.games == 0) continue;
    const FairnessColumn& setup = kFairnessColumns[i];
    const WinStatistics::Interval interval = column.interval();
    out << (first ? "" : ",") << "{\"player\":\"" << setup.name << "\",\"skill\":\"" << setup.skill
        << "\",\"vehicle\":" << setup.vehicle << ",\"props\":" << setup.props
        << ",\"games\":" << column.games << ",\"wins\":" << column.wins;
    out.setf(std::ios::fixed);
    out.precision(2);
    out << ",\"win\":" << column.winRate();
    out.precision(3);
    out << ",\"ci\":[" << interval.low << "," << interval.high << "]";
    out.precision(2);
    out << ",\"margin\":" << column.medianMargin() << "}";
    out.unsetf(std::ios::fixed);
    first = false;
  }
  out << "]}";
  return out.str();
}
