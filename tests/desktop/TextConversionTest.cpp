// The texts the bridge makes: toast texts from localised formats, UTF-16 for Java, and the line
// breaks of the desktop dialogs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/SystemFontCache.h"
#include "host/WrappedText.h"
#include "platform/ToastText.h"
#include "platform/java/JniText.h"
#include "support/ServiceReset.h"

namespace {

// Checks three helpers that work independently of each other: ToastText puts an amount into a
// format and limits its length, JniText converts between UTF-8 and UTF-16, and WrappedText breaks
// a text into lines by measured width. The first two are compared with exact strings. Wrapping
// depends on the font, so its tests measure the resulting lines with a label instead, and their
// fixture resets the engine services afterwards.
TEST(ToastTextTest, PlacesTheAmountAndKeepsEveryOtherPercentSignAsText) {
  struct ToastCase {
    const char* format;
    int amount;
    const char* expected;
  };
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
  // 63 bytes hold exactly 21 of these characters. With the x in front, 1 + 20 * 3 = 61 fits and
  // one more would make 64, so the cut falls back to 61.
  EXPECT_EQ(ToastText::make(han, 0), han.substr(0, 63));
  EXPECT_EQ(ToastText::make("x" + han, 0), ("x" + han).substr(0, 61));
}

TEST(JniTextTest, UnicodeBeyondTheBasicPlaneRoundTripsThroughUtf16) {
  const std::string text = "gold \xF0\x9F\x92\xB0 金币 é";
  const std::u16string units = JniText::utf8ToUtf16(text);
  // The four-byte character lies above U+FFFF and becomes two units, D83D and DCB0.
  EXPECT_EQ(units, u"gold \U0001F4B0 金币 é");
  EXPECT_EQ(JniText::utf16ToUtf8(units), text);
}

TEST(JniTextTest, BrokenTextBecomesReplacementCharactersInBothDirections) {
  // The literal is split because b is a hex digit and would otherwise be read as part of the \xFF
  // escape.
  EXPECT_EQ(JniText::utf8ToUtf16("a\xFF"
                                 "b"),
            u"a\uFFFDb");
  // The first two bytes of a three-byte character give one replacement, not one for each byte.
  EXPECT_EQ(JniText::utf8ToUtf16("\xE4\xB8"), u"\uFFFD");
  // A high surrogate with no low one after it is replaced alone; the b that follows must survive.
  EXPECT_EQ(JniText::utf16ToUtf8(std::u16string(u"a") + char16_t(0xD800) + u"b"),
            "a\xEF\xBF\xBD"
            "b");
}

class WrappedTextTest : public testing::Test {
 protected:
  void TearDown() override { ovtest::resetServices(); }

  static constexpr float kFontSize = 28.0f;
  static constexpr float kWidth = 300.0f;

  static std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static float widthOf(const std::string& line) {
    // Must use the font and size given to wrap, or the widths could not be held against kWidth.
    ov::RefPtr<ov::LabelTTF> label = ov::LabelTTF::create(line, "Arial", kFontSize);
    return label->getContentSize().width;
  }
};

TEST_F(WrappedTextTest, LinesFitTheBoxAndKeepEveryWordAndBreak) {
  const std::string text =
      "A new version is out: deeper mines, shinier diamonds and a faster claw.\nUpdate now?";
  const std::vector<std::string> lines =
      linesOf(WrappedText::wrap(text, "Arial", kFontSize, kWidth));
  // The text's own break already gives two lines, so a third proves that wrapping took place.
  ASSERT_GT(lines.size(), 2u);
  std::string joined;
  for (const std::string& line : lines) {
    EXPECT_LE(widthOf(line), kWidth) << line;
    // A wrapped line loses the space at its break, so joining with one space restores the
    // sentence; a lost word or a space left at a line's end would show.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(lines.back(), "Update now?");
  EXPECT_EQ(joined,
            "A new version is out: deeper mines, shinier diamonds and a faster claw. "
            "Update now?");
}

TEST_F(WrappedTextTest, ChineseBreaksBetweenCharactersAndALongWordStaysWhole) {
  std::string han;
  for (int i = 0; i < 40; ++i) han += "金";
  for (const std::string& line : linesOf(WrappedText::wrap(han, "Arial", kFontSize, kWidth))) {
    EXPECT_LE(widthOf(line), kWidth) << line;
  }
  const std::string word(60, 'w');
  // With no place to break, the word comes back unchanged, even wider than the box.
  EXPECT_EQ(WrappedText::wrap(word, "Arial", kFontSize, kWidth), word);
}

}  // namespace
