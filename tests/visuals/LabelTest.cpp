// Atlas, bitmap-font and system-font labels: the sizes and glyph places the screens' centring
// formulas read, the cells and glyphs they draw, and what a missing font or picture does.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "VisualsTestSupport.h"
#include "engine/LogCapture.h"
#include "engine/ui/BitmapFontCache.h"
#include "engine/ui/LabelAtlas.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Utf8.h"
#include "support/SheetFiles.h"

namespace {

using ovtest::VisualsTest;

// A broken sequence gives one U+FFFD however many bytes it has: the overlong pair C0 80 and the
// three surrogate bytes both become a single mark. Decoding then goes on with the next character.
TEST(Utf8Test, DecodesValidTextAndReplacesEachBrokenSequence) {
  struct Case {
    const char* text;
    std::u32string expected;
  };
  // Some literals are split after an escape. Without the split, a following letter such as b would
  // be taken as one more hex digit.
  const Case cases[] = {
      {"Ab", U"Ab"},
      {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
      {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
      {"\xF0\x9F\x92\x8E", U"\U0001F48E"},
      {"a\xC3", U"a\uFFFD"},        // cut short at the end
      {"\xC0\x80", U"\uFFFD"},      // overlong NUL
      {"\xED\xA0\x80", U"\uFFFD"},  // a surrogate
      {"a\x80"
       "b",
       U"a\uFFFD"
       "b"},  // stray continuation byte
      {"\xE4\xB8"
       "x",
       U"\uFFFD"
       "x"},  // interrupted sequence keeps the next character
  };
  for (const Case& c : cases) EXPECT_EQ(ov::decodeUtf8(c.text), c.expected) << c.text;
}

// Atlas pictures of the test's own: cells 10 x 20.
class LabelAtlasTest : public VisualsTest {
 protected:
  void SetUp() override {
    VisualsTest::SetUp();
    // At 10 points a cell, a picture 100 wide holds ten cells and one 110 wide holds eleven.
    ASSERT_TRUE(ovtest::writePng(scratchFile("digits.png"), 100, 20));
    ASSERT_TRUE(ovtest::writePng(scratchFile("prices.png"), 110, 20));
  }
};

// Three characters of width 10 make 30 x 20, and a new text changes the size at once. Atlas labels
// anchor at their lower-left corner, unlike the centred bitmap-font and system-font labels.
TEST_F(LabelAtlasTest, ContentSizeIsGlyphCountTimesCellWidthByCellHeight) {
  ov::LabelAtlas* label = ov::LabelAtlas::create("741", "digits.png", 10, 20, '0');
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getContentSize(), ov::Size(30, 20));
  EXPECT_EQ(label->getAnchorPoint(), ov::Vec2(0, 0));
  label->setString("13680");
  EXPECT_EQ(label->getContentSize(), ov::Size(50, 20));
  label->setString("");
  EXPECT_EQ(label->getContentSize(), ov::Size(0, 20));
}

// A cell's number is its character minus the first one. In prices.png, which starts at '/', the
// digit 9 is cell 10, so its left texture edge is 10 / 11 of the width.
TEST_F(LabelAtlasTest, EachCharacterDrawsItsCellCountedFromTheFirstCharacter) {
  struct Case {
    const char* text;
    const char* file;
    int first;
    float cells;
    std::vector<int> drawnCells;  // one entry per drawn glyph, in order
  };
  // In "1a2" the letter lies outside the map and adds no vertices, but it keeps its width: the 2
  // still ends at x = 30.
  const Case cases[] = {
      {"209", "digits.png", '0', 10, {2, 0, 9}},
      {"1000/", "prices.png", '/', 11, {2, 1, 1, 1, 0}},
      {"0/99", "prices.png", '/', 11, {1, 0, 10, 10}},
      {"1a2", "digits.png", '0', 10, {1, 2}},  // outside the map: a blank cell
  };
  ov::Scene* scene = runScene();
  for (const Case& c : cases) {
    // The scene is emptied for each row, so the single batch holds only that row's label.
    scene->removeAllChildren();
    scene->addChild(ov::LabelAtlas::create(c.text, c.file, 10, 20, c.first));
    const auto& batches = drawFrame();
    ASSERT_EQ(batches.size(), 1u) << c.text;
    const auto& vertices = batches[0].vertices;
    ASSERT_EQ(vertices.size(), c.drawnCells.size() * 4) << c.text;
    // Each glyph has four vertices, and the first of them lies on its left edge.
    for (std::size_t g = 0; g < c.drawnCells.size(); ++g) {
      EXPECT_FLOAT_EQ(vertices[g * 4].texCoord.x, c.drawnCells[g] / c.cells) << c.text << g;
    }
    // Glyphs keep their place in the text: the last one ends at the label's right edge.
    EXPECT_FLOAT_EQ(vertices.back().position.x, 10.0f * std::strlen(c.text)) << c.text;
  }
}

// The size comes from the text and the cell, not from the picture: two cells of 10 x 20 give 20 x
// 20. The second label asks for the same file, and the log still names it only once.
TEST_F(LabelAtlasTest, MissingPictureIsLoggedOnceAndDrawsNothingButKeepsItsSize) {
  ovtest::LogCapture log;
  ov::Scene* scene = runScene();
  ov::LabelAtlas* first = ov::LabelAtlas::create("12", "no_such_nums.png", 10, 20, '0');
  scene->addChild(first);
  scene->addChild(ov::LabelAtlas::create("3", "no_such_nums.png", 10, 20, '0'));
  EXPECT_EQ(first->getContentSize(), ov::Size(20, 20));
  EXPECT_TRUE(drawFrame().empty());
  EXPECT_EQ(log.count("no_such_nums.png"), 1);
}

// A two-page font written by the test: line height 20, baseline 16, a kerning pair A-B of -2.
constexpr const char* kTestFont =
    "info face=\"test\" size=16\n"
    "common lineHeight=20 base=16 scaleW=64 scaleH=64 pages=2\n"
    "page id=0 file=\"test_0.png\"\n"
    "page id=1 file=\"test_1.png\"\n"
    "chars count=3\n"
    "char id=65 x=0 y=0 width=10 height=12 xoffset=1 yoffset=4 xadvance=12 page=0 chnl=15\n"
    "char id=66 x=12 y=0 width=8 height=12 xoffset=0 yoffset=4 xadvance=10 page=0 chnl=15\n"
    "char id=233 x=0 y=0 width=9 height=15 xoffset=0 yoffset=1 xadvance=9 page=1 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

// Kerning belongs to an ordered pair: A before B moves by -2, while B before A has no entry and
// gives 0.
TEST(BitmapFontDataTest, ReadsMetricsPagesGlyphsAndKerning) {
  ov::BitmapFontData font;
  std::string error;
  ASSERT_TRUE(ov::parseBitmapFont(kTestFont, font, error)) << error;
  EXPECT_EQ(font.lineHeight, 20);
  EXPECT_EQ(font.base, 16);
  EXPECT_EQ(font.pageFiles, (std::vector<std::string>{"test_0.png", "test_1.png"}));
  ASSERT_EQ(font.glyphs.count(233), 1u);
  EXPECT_EQ(font.glyphs.at(233).page, 1);
  EXPECT_EQ(font.glyphs.at(66).x, 12);
  EXPECT_EQ(font.kerning(65, 66), -2);
  EXPECT_EQ(font.kerning(66, 65), 0);
}

// A usable font needs a common line and page files numbered from 0 that stay in the font's folder,
// and its glyphs may name only listed pages. A refusal also has to give a reason.
TEST(BitmapFontDataTest, RefusesFilesThatAreNotUsableFonts) {
  const char* cases[] = {
      "page id=0 file=\"a.png\"\nchar id=65 width=1 height=1\n",              // no common line
      "common lineHeight=20\n",                                               // no page
      "common lineHeight=20\npage id=0 file=\"../../etc/a.png\"\n",           // leaves its folder
      "common lineHeight=20\npage id=0 file=\"/tmp/a.png\"\n",                // absolute
      "common lineHeight=20\npage id=1 file=\"a.png\"\n",                     // page 0 missing
      "common lineHeight=20\npage id=0 file=\"a.png\"\nchar id=65 page=3\n",  // unlisted page
  };
  for (const char* text : cases) {
    // Font and error are new for each row, so a reason found here comes from this row's text.
    ov::BitmapFontData font;
    std::string error;
    EXPECT_FALSE(ov::parseBitmapFont(text, font, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

class LabelBMFontTest : public VisualsTest {
 protected:
  // The font names its two pages by file, so both pictures are written beside it, 64 x 64 as its
  // common line says.
  void SetUp() override {
    VisualsTest::SetUp();
    std::ofstream(scratchFile("test.fnt")) << kTestFont;
    ASSERT_TRUE(ovtest::writePng(scratchFile("test_0.png"), 64, 64));
    ASSERT_TRUE(ovtest::writePng(scratchFile("test_1.png"), 64, 64));
  }
};

TEST_F(LabelBMFontTest, PlacesGlyphsByOffsetAdvanceAndKerning) {
  ov::LabelBMFont* label = ov::LabelBMFont::create("AB", "test.fnt");
  ASSERT_NE(label, nullptr);
  const auto& glyphs = label->getPlacedGlyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  // A at pen 0 + xoffset 1; B at pen 12 - 2 (kerning); both 4 below the line's top.
  EXPECT_EQ(glyphs[0].local, ov::Rect(1, 4, 10, 12));
  // Local y counts up from the bottom of the block: line height 20 less yoffset 4 and glyph height
  // 12 leaves 4.
  EXPECT_EQ(glyphs[1].local, ov::Rect(10, 4, 8, 12));
  // The width is the pen's final place: 12 for A, -2 of kerning and 10 for B make 20.
  EXPECT_EQ(label->getContentSize(), ov::Size(20, 20));
  EXPECT_EQ(label->getAnchorPoint(), ov::Vec2(0.5f, 0.5f));
}

// Line one is 20 wide and line two 12, so 8 are left over. Left, centre and right alignment shift
// the second A by 0, 4 or 8, and its xoffset of 1 gives 1, 5 and 9.
TEST_F(LabelBMFontTest, LinesBreakAtNewlinesAndAlignInsideTheWidestLine) {
  struct Case {
    ov::TextHAlignment alignment;
    float secondLineLeft;  // the A of line two: its 12-point line in a 20-point block
  };
  const Case cases[] = {
      {ov::TextHAlignment::Left, 1},
      {ov::TextHAlignment::Center, 5},
      {ov::TextHAlignment::Right, 9},
  };
  for (const Case& c : cases) {
    ov::LabelBMFont* label = ov::LabelBMFont::create("AB\nA", "test.fnt", c.alignment);
    EXPECT_EQ(label->getContentSize(), ov::Size(20, 40));
    const auto& glyphs = label->getPlacedGlyphs();
    // The newline places no glyph, so index 2 is the A of the second line.
    ASSERT_EQ(glyphs.size(), 3u);
    // The block is 40 high, and yoffset 4 and height 12 below its top give 40 - 4 - 12 = 24.
    EXPECT_EQ(glyphs[0].local.minY(), 24);  // first line on top
    EXPECT_EQ(glyphs[2].local, ov::Rect(c.secondLineLeft, 4, 10, 12));
  }
}

TEST_F(LabelBMFontTest, Utf8TextUsesGlyphsOfEveryPageAndSkipsMissingOnesOnce) {
  ovtest::LogCapture log;
  ov::Scene* scene = runScene();
  // The accented letter is code point 233, which the font keeps on page 1. The question mark has
  // no glyph, so two of the three characters are placed.
  ov::LabelBMFont* label = ov::LabelBMFont::create("A\xC3\xA9?", "test.fnt");
  label->setColor({255, 0, 0});
  label->setOpacity(128);
  scene->addChild(label);
  ASSERT_EQ(label->getPlacedGlyphs().size(), 2u);
  EXPECT_EQ(label->getPlacedGlyphs()[1].page, 1);
  EXPECT_EQ(log.count("U+003F"), 1);
  const auto& batches = drawFrame();
  ASSERT_EQ(batches.size(), 2u);  // one per page
  // The label's colour and opacity reach the renderer in the vertex colours.
  EXPECT_EQ(batches[0].vertices[0].color, (ov::Color4B{255, 0, 0, 128}));
  // The new text lacks the same glyph again, and the count stays at 1: a missing character is
  // logged once, not once for each text.
  label->setString("?A");
  EXPECT_EQ(log.count("U+003F"), 1);
}

// Each page of a font holds one script's glyphs: a text loads the pages it needs and no others,
// and a text set later in another script (the language switched while the game runs) loads its
// page then and draws whole, even when that page's picture arrived only after a first try.
TEST_F(LabelBMFontTest, PagesLoadWhenATextFirstNeedsThem) {
  ovtest::LogCapture log;
  // Page 1 loses its picture before a text needs it, so the first attempt to load it has to fail.
  std::filesystem::remove(scratchFile("test_1.png"));
  ov::Scene* scene = runScene();
  ov::LabelBMFont* label = ov::LabelBMFont::create("AB", "test.fnt");
  scene->addChild(label);
  // The cache returns the font that the label uses, so its pages show what the label has loaded.
  ov::BitmapFont* font = ov::BitmapFontCache::getInstance()->fontForFile("test.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_NE(font->page(0), nullptr);
  EXPECT_EQ(font->page(1), nullptr);
  EXPECT_EQ(drawFrame().size(), 1u);

  // This text is the first to need page 1. The load fails and is logged, and the B from page 0 is
  // still drawn.
  label->setString("B\xC3\xA9");
  EXPECT_EQ(font->page(1), nullptr);
  EXPECT_EQ(log.count("test_1.png"), 1);
  EXPECT_EQ(drawFrame().size(), 1u);

  ASSERT_TRUE(ovtest::writePng(scratchFile("test_1.png"), 64, 64));
  // Setting another text tries the page again, so an earlier failure is not final. The accented
  // letter now stands first, which puts page 1 in the first batch.
  label->setString("\xC3\xA9" "B");
  ASSERT_NE(font->page(1), nullptr);
  const auto& batches = drawFrame();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].texture, font->page(1));
}

// A missing font still gives a label, not null, so a screen can add and place it as usual. Its
// size is zero, and two labels naming the same font leave one line in the log.
TEST_F(LabelBMFontTest, MissingFontIsLoggedOnceByNameAndDrawsNothing) {
  ovtest::LogCapture log;
  ov::Scene* scene = runScene();
  ov::LabelBMFont* label = ov::LabelBMFont::create("Play", "no_such_font.fnt");
  ASSERT_NE(label, nullptr);
  scene->addChild(label);
  scene->addChild(ov::LabelBMFont::create("Store", "no_such_font.fnt"));
  EXPECT_EQ(label->getContentSize(), ov::Size());
  EXPECT_TRUE(drawFrame().empty());
  EXPECT_EQ(log.count("no_such_font.fnt"), 1);
}

// The glyph sizes of this font are not fixed here, so the test checks relations only: two lines
// must be exactly two line heights high.
TEST_F(LabelBMFontTest, GeneratedButtonFontLaysOutOnItsLineHeight) {
  ov::LabelBMFont* label = ov::LabelBMFont::create("Start\nStore", "btnFont.fnt");
  ASSERT_FALSE(label->getPlacedGlyphs().empty());
  EXPECT_GT(label->getContentSize().width, 0.0f);
  const ov::BitmapFont* font = ov::BitmapFontCache::getInstance()->fontForFile("btnFont.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_GT(font->data().lineHeight, 0);
  EXPECT_EQ(label->getContentSize().height, 2.0f * font->data().lineHeight);
}

// The measurements depend on the installed font, so the single label is held to lower bounds. Two
// lines must be exactly twice as high as one, and given dimensions replace the measured size.
TEST_F(VisualsTest, SystemFontLabelMeasuresItsTextAndKeepsGivenDimensions) {
  ov::LabelTTF* mark = ov::LabelTTF::create("X", "Arial", 72);
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(mark->getTexture(), nullptr);
  const ov::Size one = mark->getContentSize();
  EXPECT_GT(one.width, 20.0f);
  EXPECT_GE(one.height, 72.0f);
  ov::LabelTTF* two = ov::LabelTTF::create("X\nX", "Arial", 72);
  EXPECT_EQ(two->getContentSize().height, 2 * one.height);
  ov::LabelTTF* boxed =
      ov::LabelTTF::create("X", "Helvetica", 72, ov::Size(200, 150), ov::TextHAlignment::Center);
  EXPECT_EQ(boxed->getContentSize(), ov::Size(200, 150));
  EXPECT_EQ(boxed->getAnchorPoint(), ov::Vec2(0.5f, 0.5f));
}

// The flag says whether the text holds CJK characters, and it outweighs the name: Arial leads to
// the Latin font without it and to the CJK font with it. A name as unlike Arial as Marker Felt
// gets the same Latin file.
TEST(SystemFontCacheTest, LatinNamesFallBackToDejaVuAndCjkTextToNoto) {
  EXPECT_EQ(ov::SystemFontCache::pathForName("Arial", false), ov::SystemFontCache::kLatinFontPath);
  EXPECT_EQ(ov::SystemFontCache::pathForName("Marker Felt", false),
            ov::SystemFontCache::kLatinFontPath);
  EXPECT_EQ(ov::SystemFontCache::pathForName("Arial", true), ov::SystemFontCache::kCjkFontPath);
  EXPECT_TRUE(ov::containsCjk(ov::decodeUtf8("\xE9\x87\x91")));  // 金
  // An accented Latin letter is outside ASCII but must not switch a label to the CJK font.
  EXPECT_FALSE(ov::containsCjk(ov::decodeUtf8("caf\xC3\xA9")));
}

}  // namespace
