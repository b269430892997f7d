// How fair a level is: the player model's games of it by three kinds of player with a new
// player's kit (vehicle 0, no props), and, when even the expert cannot win so, by an expert with
// the best kit. Gives each win rate with its 95 % interval, the median margin (money over target)
// and a verdict in words.
#pragma once

#include <array>
#include <string>

#include "game/report/WinStatistics.h"

struct FairnessColumn {
  const char* name;   // the key in the report: "casual", "skilled", "expert", "props"
  const char* skill;  // the player model's skill
  int vehicle;
  int props;  // stock of each prop
};

inline constexpr std::array<FairnessColumn, 4> kFairnessColumns = {{
    {"casual", "casual", 0, 0},
    {"skilled", "skilled", 0, 0},
    {"expert", "expert", 0, 0},
    {"props", "expert", 5, 4},
}};
inline constexpr std::size_t kPropsColumn = 3;
inline constexpr int kFairnessSeeds = 100;

enum class Verdict { Gentle, Fair, Hard, OnlyWithProps, CannotBeWon };

struct FairnessReport {
  std::array<WinStatistics, kFairnessColumns.size()> columns{};

  // Adds one game of column `column`.
  void add(std::size_t column, bool won, int money, int target);
  // True when the props column must be played: the basic columns are done and the expert won
  // (nearly) nothing with them.
  bool needsProps(int seeds) const;
  // True when every column the verdict needs has all its games.
  bool complete(int seeds) const;
  // The games the report will have played when complete, as far as is known now.
  int gamesExpected(int seeds) const;
  int gamesPlayed() const;
  Verdict verdict() const;

  // "gentle", "fair", "hard", "only with props" or "cannot be won".
  static const char* verdictWords(Verdict verdict);
  // The verdict's text key ("workshop_verdict_fair").
  static const char* verdictKey(Verdict verdict);
  // One JSON object: the verdict and per played column its games, wins, rate, interval and
  // median margin.
  std::string toJson() const;
};
