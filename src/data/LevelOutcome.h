// What the end of a level came to: the verdict the level end panel shows and the simulator
// reports, and what a win paid.
#pragma once

// The side of a contest whose player earned more; a tie has none.
enum class ContestWinner { Nobody, FirstPlayer, SecondPlayer };

struct LevelOutcome {
  bool contest = false;  // two players against each other
  bool won = false;      // the target reached; in a contest, the first player earned more
  ContestWinner winner = ContestWinner::Nobody;  // contests only
  unsigned paid = 0;                             // the gold a win pays (half on a level won before)
  bool nextLevelOpen = false;                    // the level after this one may be played
};
