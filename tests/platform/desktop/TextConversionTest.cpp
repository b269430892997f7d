// The texts the bridge makes: toast texts from localised formats, UTF-16 for Java, and the line
// breaks of the desktop dialogs.
#include <gtest/gtest.h>

#include <string>

#include "lib/platform/JniText.h"
#include "lib/platform/ToastText.h"

namespace {

// Literal texts go through the toast formatter and the two UTF converters, and the results are
// compared byte for byte or unit for unit. The converters are tried in both directions, with whole
// and with broken input, because text from either side may be malformed.
TEST(ToastTextTest, PlacesTheAmountAndKeepsEveryOtherPercentSignAsText) {
  struct ToastCase {
    const char* format;
    int amount;
    const char* expected;
  };
  // Only the first %d takes the amount and %% becomes a single percent sign. Anything else after a
  // percent sign stays as written, so a localised format can never ask for an argument that was
  // not passed.
  const ToastCase cases[] = {
      {"You got %d gold!", 100, "You got 100 gold!"},
      {"恭喜获得%d金币！", 100, "恭喜获得100金币！"},
      {"%d gold, 100%% yours", 7000, "7000 gold, 100% yours"},
      {"%s %n %x", 5, "%s %n %x"},
      {"%d and %d", 1, "1 and %d"},
      {"no amount", 30, "no amount"},
      {"trailing %", 1, "trailing %"},
  };
  for (const ToastCase& c : cases) {
    EXPECT_EQ(ToastText::make(c.format, c.amount), c.expected) << c.format;
  }
}

TEST(ToastTextTest, LongTextsAreCutToSixtyThreeBytesWithoutSplittingACharacter) {
  const std::string longLatin(80, 'x');
  EXPECT_EQ(ToastText::make(longLatin, 0), std::string(63, 'x'));
  std::string han;
  for (int i = 0; i < 30; ++i) han += "金";  // three bytes each
  EXPECT_EQ(ToastText::make(han, 0), han.substr(0, 63));
  // The leading letter shifts the three-byte characters: 1 + 20 * 3 = 61 bytes fit, while a 21st
  // character would end at 64. Without the letter, 21 characters fill the 63 bytes exactly.
  EXPECT_EQ(ToastText::make("x" + han, 0), ("x" + han).substr(0, 61));
}

TEST(JniTextTest, UnicodeBeyondTheBasicPlaneRoundTripsThroughUtf16) {
  const std::string text = "gold \xF0\x9F\x92\xB0 金币 é";
  const std::u16string units = JniText::utf8ToUtf16(text);
  // The coin character takes four bytes in UTF-8 and a pair of surrogates in UTF-16, so it needs
  // joining and splitting on the way.
  EXPECT_EQ(units, u"gold \U0001F4B0 金币 é");
  EXPECT_EQ(JniText::utf16ToUtf8(units), text);
}

TEST(JniTextTest, BrokenTextBecomesReplacementCharactersInBothDirections) {
  // The literal is split after \xFF because a following b would be read as another hexadecimal
  // digit of the escape.
  EXPECT_EQ(JniText::utf8ToUtf16("a\xFF"
                                 "b"),
            u"a\uFFFDb");
  // Two bytes of a three-byte character give one replacement character for the pair, not one for
  // each byte.
  EXPECT_EQ(JniText::utf8ToUtf16("\xE4\xB8"), u"\uFFFD");
  EXPECT_EQ(JniText::utf16ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
