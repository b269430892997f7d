// The figures the levels report gives for one level and player: how often the games were won,
// how sure that rate is, and by how much the typical game cleared (or missed) the target.
#pragma once

#include <vector>

struct WinStatistics {
  // A 95 % confidence interval of a rate.
  struct Interval {
    double low = 0.0;
    double high = 1.0;
  };

  int games = 0;
  int wins = 0;
  std::vector<double> margins;  // money over target, one per game

  // Adds one game's result.
  void add(bool won, double margin);
  // wins / games; 0 before any game.
  double winRate() const;
  // The Wilson score interval of wins in games; 0 to 1 before any game.
  static Interval wilson(int wins, int games);
  Interval interval() const { return wilson(wins, games); }
  // The median of the margins (the mean of the middle two for an even count); 0 for none.
  double medianMargin() const;
};
