// The simulate command's options: every option read, and every mistake named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sim/SimulateOptions.h"

namespace {

// Cuts command lines into arguments, hands them to SimulateOptions::parse and checks either the
// fields it fills or the exact message it gives back. The returned views point into the strings of
// store, so store has to outlive the parse, and the next call ends the earlier views by clearing
// it. Runs of spaces yield no empty arguments.
std::vector<std::string_view> split(const std::string& line, std::vector<std::string>& store) {
  store.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    // The last word has no space after it: find gives npos, which min turns into the line's
    // length, and the loop then stops.
    const std::size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) store.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  // The views are taken only once store is full, because a vector that grows moves its strings and
  // would leave earlier views dangling.
  return {store.begin(), store.end()};
}

TEST(SimulateOptionsTest, ReadsEveryOption) {
  std::vector<std::string> store;
  SimulateOptions options;
  std::string error;
  ASSERT_TRUE(SimulateOptions::parse(
      split("--slot 51 --mode contest --vehicle 4 --props 3 --bot idle --seed 4000000000 --json "
            "--player expert --games 30",
            store),
      options, error))
      << error;
  // A map holds 23 levels, so slot 51 is 2 * 23 + 5: map 2, level 5.
  EXPECT_EQ(options.map, 2);
  EXPECT_EQ(options.level, 5);
  EXPECT_EQ(options.slot(), 51);
  EXPECT_EQ(options.gameMode, 2);
  EXPECT_EQ(options.vehicle, 4);
  EXPECT_EQ(options.props, 3);
  EXPECT_EQ(options.bot, "idle");
  // This seed lies above 2147483647, so it is lost if read as a signed 32-bit number.
  EXPECT_EQ(options.seed, 4000000000u);
  EXPECT_EQ(options.player, "expert");
  EXPECT_EQ(options.games, 30);
  EXPECT_TRUE(options.json);

  ASSERT_TRUE(
      SimulateOptions::parse(split("--map 3 --level 22 --mode coop", store), options, error));
  // 3 * 23 + 22 = 91, the highest slot.
  EXPECT_EQ(options.slot(), 91);
  EXPECT_EQ(options.gameMode, 1);
  // The same options object still held idle, expert, 30 games and json from the first line, so a
  // successful parse has to start from the defaults and not from what it was given.
  EXPECT_EQ(options.bot, "player");
  EXPECT_EQ(options.player, "skilled");
  EXPECT_EQ(options.games, 1);
  EXPECT_FALSE(options.json);

  ASSERT_TRUE(SimulateOptions::parse(split("--mode versus", store), options, error)) << error;
  EXPECT_EQ(options.gameMode, 2) << "the mode screen's name of the contest";
}

TEST(SimulateOptionsTest, NamesTheMistake) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--slot 92", "--slot wants a whole number from 0 to 91, not '92'"},
      {"--slot x", "--slot wants a whole number from 0 to 91, not 'x'"},
      {"--map 4", "--map wants a whole number from 0 to 3, not '4'"},
      {"--level -1", "--level wants a whole number from 0 to 22, not '-1'"},
      {"--mode duo", "--mode wants single, coop or contest (versus), not 'duo'"},
      {"--vehicle 6", "--vehicle wants a whole number from 0 to 5, not '6'"},
      {"--seed", "--seed wants a value"},
      {"--fast 1", "unknown option '--fast'"},
      {"--bogus", "unknown option '--bogus'"},
      {"--player pro", "--player wants casual, skilled or expert, not 'pro'"},
      {"--bot greedy", "--bot wants player or idle, not 'greedy'"},
      {"--games 0", "--games wants a whole number from 1 to 1000, not '0'"},
      {"slot", "unknown argument 'slot'"},
      {"--slot 3 --map 1", "give either --slot or --map and --level, not both"},
  };
  std::vector<std::string> store;
  for (const auto& [line, message] : cases) {
    SimulateOptions options;
    // A marker to show that nothing is written before the whole line is accepted, even where each
    // option is valid by itself, as in "--slot 3 --map 1".
    options.props = 7;
    std::string error;
    EXPECT_FALSE(SimulateOptions::parse(split(line, store), options, error)) << line;
    EXPECT_EQ(error, message) << line;
    EXPECT_EQ(options.props, 7) << "a refused line leaves the options as they were";
  }
}

}  // namespace
