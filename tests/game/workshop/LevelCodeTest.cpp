// A level code survives the trip through text, links included, and every damaged or dishonest
// code is refused with its reason and leaves the level it was read into as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/Crc32.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/WorkshopLevels.h"
#include "lib/tools/UrlBase64.h"
#include "support/CaseNames.h"

namespace {

using workshoptest::firstLevel;
using workshoptest::firstLevelWith;

// The first level's code with its body changed and the checksum made right again.
std::string forged(const std::function<void(std::vector<std::uint8_t>&)>& change) {
  std::vector<std::uint8_t> bytes = *urlbase64::decode(LevelCode::encode(firstLevel()));
  // The last four bytes are the checksum. They come off before the change, so that the callback
  // sees the body alone and its indexes and size are those of the body.
  bytes.erase(bytes.end() - 4, bytes.end());
  change(bytes);
  // Taken after the change and over the body alone, so the forged code gets past the checksum and
  // has to be refused for what it says.
  const std::uint32_t sum =
      ov::crc32(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Highest byte first: the shifts are 24, 16, 8 and 0, and the cast keeps the low eight bits each
  // time.
  for (int shift = 24; shift >= 0; shift -= 8)
    bytes.push_back(static_cast<std::uint8_t>(sum >> shift));
  return urlbase64::encode(bytes);
}

TEST(LevelCodeTest, LevelsComeBackAsTheyWent) {
  const std::vector<WorkshopLevel> levels = {
      firstLevel(),
      firstLevelWith([](WorkshopLevel& level) {
        level.map = 3;
        level.target = 1900;
        // Seven items with places near the limits: y 498, x 1068 and x -50, the last one turned.
        // Negative and large coordinates and the flag all have to survive the packing.
        level.items = {{141, 0, 22},   {142, 1024, 498}, {143, 512, 300},      {144, 300, 100},
                       {81, 700, 250}, {259, 1068, 200}, {261, -50, 120, true}};
      }),
      firstLevelWith([](WorkshopLevel& level) {
        level.items.clear();
        // Twenty-four items, one fewer than the refused case below, running from (100, 30) to
        // (790, 467). This is the fullest level here, and its code still has to fit kMaxLength.
        for (int i = 0; i < 24; ++i) level.items.push_back({25, 100 + 30 * i, 30 + 19 * i});
        level.target = 5000;
      }),
  };
  for (const WorkshopLevel& level : levels) {
    const std::string code = LevelCode::encode(level);
    EXPECT_LE(code.size(), LevelCode::kMaxLength);
    EXPECT_EQ(code.find_first_not_of(urlbase64::kAlphabet), std::string::npos) << code;
    WorkshopLevel read;
    // Blanks and a line break around the code are dropped, while a space inside it is refused as
    // NotACode below.
    const CodeReading reading = LevelCode::decode("  " + code + "\n", read);
    EXPECT_TRUE(reading.ok()) << reading.line;
    EXPECT_EQ(read, level) << code;
  }
}

struct RefusedCode {
  const char* name;
  std::string code;
  CodeRefusal refusal;
  LayoutRule rule = LayoutRule::UnknownMap;  // for BreaksRule
};

// googletest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of RefusedCode.
void PrintTo(const RefusedCode& refused, std::ostream* out) {
  *out << refused.name;
}

class LevelCodeRefusalTest : public ::testing::TestWithParam<RefusedCode> {};

TEST_P(LevelCodeRefusalTest, IsRefusedWithItsReasonAndNothingChanged) {
  const RefusedCode& refused = GetParam();
  // The target differs from firstLevel's 741, so a decode that stored part of a refused level
  // before giving up would show in the comparison at the end.
  WorkshopLevel level = firstLevelWith([](WorkshopLevel& l) { l.target = 500; });
  const WorkshopLevel before = level;
  const CodeReading reading = LevelCode::decode(refused.code, level);
  EXPECT_EQ(reading.refusal, refused.refusal) << reading.line;
  // Only a BreaksRule refusal names a rule; for the others refused.rule still holds its default
  // and means nothing.
  if (refused.refusal == CodeRefusal::BreaksRule) {
    EXPECT_EQ(reading.broken.rule, refused.rule);
  }
  EXPECT_FALSE(reading.line.empty());
  EXPECT_NE(std::string(LevelCode::textKey(reading)), "");
  EXPECT_EQ(level, before);
}

// The cases cut, prefix or alter copies of this one code, and withLetter reads it too, so it is
// defined ahead of both.
const std::string kGood = LevelCode::encode(firstLevel());

// Where the code already holds the wanted letter, B goes in instead, so the result differs from
// kGood as long as the caller does not ask for B itself.
std::string withLetter(std::size_t at, char letter) {
  std::string code = kGood;
  code[at] = code[at] == letter ? 'B' : letter;
  return code;
}

// encode does not refuse a level that breaks a rule: it still gives a code with a matching
// checksum, so decode has to get as far as the layout rules to turn it down.
std::string encoded(const std::function<void(WorkshopLevel&)>& change) {
  return LevelCode::encode(firstLevelWith(change));
}

// A changed letter alone ends as Damaged, which is why the version and item count cases go through
// forged: byte 4 says ten items while nine are written. The rule cases start from firstLevel,
// where items[1] is the stone {4, 135, 192} and items[2] the valuable {22, 667, 383}.
INSTANTIATE_TEST_SUITE_P(
    Codes, LevelCodeRefusalTest,
    ::testing::Values(
        RefusedCode{"nothing", "  \n", CodeRefusal::Empty},
        RefusedCode{"longer than any level", std::string(LevelCode::kMaxLength + 1, 'A'),
                    CodeRefusal::TooLong},
        RefusedCode{"a space inside", kGood.substr(0, 10) + " " + kGood.substr(10),
                    CodeRefusal::NotACode},
        RefusedCode{"a link's percent sign", "%41" + kGood, CodeRefusal::NotACode},
        RefusedCode{"cut to a few letters", kGood.substr(0, 6), CodeRefusal::WrongLength},
        RefusedCode{"one letter changed", withLetter(20, 'Q'), CodeRefusal::Damaged},
        RefusedCode{"last letters cut", kGood.substr(0, kGood.size() - 3), CodeRefusal::Damaged},
        RefusedCode{"a newer version", forged([](auto& bytes) { bytes[0] = 2; }),
                    CodeRefusal::NewerVersion},
        RefusedCode{"more items counted than written", forged([](auto& bytes) { bytes[4] += 1; }),
                    CodeRefusal::WrongLength},
        RefusedCode{"a fifth map", encoded([](WorkshopLevel& l) { l.map = 4; }),
                    CodeRefusal::BreaksRule, LayoutRule::UnknownMap},
        RefusedCode{"six items", encoded([](WorkshopLevel& l) {
                      // Keeps the first six of nine items; a level of seven is read back in the
                      // round trip above.
                      l.items.erase(l.items.begin() + 6, l.items.end());
                    }),
                    CodeRefusal::BreaksRule, LayoutRule::TooFewItems},
        RefusedCode{"twenty five items", encoded([](WorkshopLevel& l) {
                      // Sixteen copies added to the nine make 25.
                      l.items.insert(l.items.end(), 16, {25, 500, 300});
                    }),
                    CodeRefusal::BreaksRule, LayoutRule::TooManyItems},
        RefusedCode{"a target of nothing", encoded([](WorkshopLevel& l) { l.target = 0; }),
                    CodeRefusal::BreaksRule, LayoutRule::TargetOutOfRange},
        RefusedCode{"a target the field cannot pay",
                    encoded([](WorkshopLevel& l) { l.target = 951; }), CodeRefusal::BreaksRule,
                    LayoutRule::TargetAboveReach},
        RefusedCode{"another map's valuable",
                    encoded([](WorkshopLevel& l) { l.items[2].code = 41; }),
                    CodeRefusal::BreaksRule, LayoutRule::NotOfMap},
        RefusedCode{"a code the game has not",
                    encoded([](WorkshopLevel& l) { l.items[2].code = 511; }),
                    CodeRefusal::BreaksRule, LayoutRule::NotOfMap},
        RefusedCode{"an item above the field",
                    encoded([](WorkshopLevel& l) { l.items[2].y = 499; }), CodeRefusal::BreaksRule,
                    LayoutRule::OutsideField},
        RefusedCode{"a valuable off screen", encoded([](WorkshopLevel& l) { l.items[2].x = -50; }),
                    CodeRefusal::BreaksRule, LayoutRule::OffScreen},
        RefusedCode{"an animal off screen away from the edge", encoded([](WorkshopLevel& l) {
                      // The round trip above accepts an item at x -50; this one stands at -20, off
                      // screen but not at that edge.
                      l.items.push_back({251, -20, 200});
                    }),
                    CodeRefusal::BreaksRule, LayoutRule::WalksInElsewhere},
        RefusedCode{"a turned stone", encoded([](WorkshopLevel& l) { l.items[1].turned = true; }),
                    CodeRefusal::BreaksRule, LayoutRule::OnlyAnimalsTurn}),
    ovtest::CaseName());

}  // namespace
