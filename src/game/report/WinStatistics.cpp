// Wilson's interval stays inside 0 to 1 and is honest at rates of 0 and 1, where the normal
// approximation would claim certainty from a hundred games.
#include "game/report/WinStatistics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kZ95 = 1.959963984540054;

}  // namespace

void WinStatistics::add(bool won, double margin) {
  ++games;
  if (won) ++wins;
  margins.push_back(margin);
}

double WinStatistics::winRate() const {
  return games > 0 ? static_cast<double>(wins) / games : 0.0;
}

WinStatistics::Interval WinStatistics::wilson(int wins, int games) {
  if (games <= 0) return {};
  const double n = games, p = static_cast<double>(wins) / n, z2 = kZ95 * kZ95;
  const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
  const double half = kZ95 / (1.0 + z2 / n) * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double WinStatistics::medianMargin() const {
  if (margins.empty()) return 0.0;
  std::vector<double> sorted = margins;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[middle] : 0.5 * (sorted[middle - 1] + sorted[middle]);
}
