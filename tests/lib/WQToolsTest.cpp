// The game's text codec and cipher, the collision test and the string helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "engine/storage/FileUtils.h"
#include "lib/tools/CodecSettings.h"
#include "lib/tools/WQTools.h"

namespace {

// The length is passed along, so zero bytes inside the text are encoded and do not end it.
std::string encode(const std::string& bytes) {
  return WQTools::wqEncodeData(bytes.data(), static_cast<int>(bytes.size()));
}

// Six bits go into each symbol and the text is filled up to a multiple of four: 7 bytes are 56
// bits, which need 10 symbols and 2 paddings.
struct CodecCase {
  std::string bytes;
  std::size_t symbols;  // symbols before the padding
  std::size_t padding;
};

void PrintTo(const CodecCase& c, std::ostream* os) {
  *os << c.bytes.size() << " bytes";
}

class WQToolsCodecTest : public testing::TestWithParam<CodecCase> {};

TEST_P(WQToolsCodecTest, PadsToFourSymbolsAndDecodesBack) {
  const CodecCase& c = GetParam();
  const std::string encoded = encode(c.bytes);
  ASSERT_EQ(encoded.size(), c.symbols + c.padding);
  EXPECT_EQ(encoded.size() % 4, 0u);
  // The first padding sign must come right behind the symbols, or be absent when the bytes fill
  // whole groups of three.
  EXPECT_EQ(encoded.find('='), c.padding == 0 ? std::string::npos : c.symbols);
  EXPECT_EQ(encoded.substr(c.symbols), std::string(c.padding, '='));
  EXPECT_EQ(WQTools::wqDecodeData(encoded), c.bytes);
  // Cut before its padding the text still decodes to the same bytes.
  EXPECT_EQ(WQTools::wqDecodeData(encoded.substr(0, c.symbols)), c.bytes);
}

// The lengths cover each remainder of a division by three. The last case gives its length of 4
// explicitly, because it starts with a zero byte that would otherwise end the string.
INSTANTIATE_TEST_SUITE_P(GroupLengths, WQToolsCodecTest,
                         testing::Values(CodecCase{"", 0, 0}, CodecCase{"2", 2, 2},
                                         CodecCase{"-1", 3, 1}, CodecCase{"200", 4, 0},
                                         CodecCase{"1234567", 10, 2},
                                         CodecCase{std::string("\x00\xff\x80\x7f", 4), 6, 2}),
                         [](const auto& info) {
                           // googletest needs unique names made of letters, digits and
                           // underscores, so a further case must have a byte count not used yet.
                           return std::to_string(info.param.bytes.size()) + "_bytes";
                         });

TEST(WQToolsTest, EncodesOverItsOwnAlphabetNotStandardBase64) {
  // Standard Base64 writes "200" as "MjAw".
  EXPECT_NE(encode("200"), "MjAw");
  // Three bytes are 24 bits, so all zeros give index 0 four times and all ones give index 63 four
  // times, which pins both ends of the alphabet.
  const std::string zeros = encode(std::string(3, '\0'));
  EXPECT_EQ(zeros, std::string(4, codec_settings::kAlphabet[0]));
  const std::string ones = encode(std::string(3, '\xff'));
  EXPECT_EQ(ones, std::string(4, codec_settings::kAlphabet[63]));
}

TEST(WQToolsTest, DecodesEveryByteValueBack) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(WQTools::wqDecodeData(encode(all)), all);
}

// "12" encodes to three symbols and one padding sign, and whatever is appended behind that sign is
// not read.
TEST(WQToolsTest, DecodingStopsAtTheFirstPadding) {
  const std::string encoded = encode("12");
  EXPECT_EQ(WQTools::wqDecodeData(encoded + encode("999")), "12");
}

// The foreign characters fall inside a group, so skipping them must not disturb the bits collected
// so far. A lone symbol carries only six bits, too few for a byte, and is dropped.
TEST(WQToolsTest, DecodingSkipsForeignCharactersAndALoneSymbol) {
  std::string encoded = encode("200");
  encoded.insert(2, "\n*");
  EXPECT_EQ(WQTools::wqDecodeData(encoded), "200");
  EXPECT_EQ(WQTools::wqDecodeData(encode("200") + codec_settings::kAlphabet[5]), "200");
}

TEST(WQToolsTest, CipherRoundTripsAnyBytesThroughFourDigitGroups) {
  std::string text;
  // Starts at 1 because the cipher takes no length and a zero byte ends its text.
  for (int i = 1; i < 256; ++i) text.push_back(static_cast<char>(i));
  // Four digits for each of the 255 bytes and one place for the terminating zero, 1021 in all. The
  // return value is 4, not the number of digits written.
  std::vector<char> digits(4 * text.size() + 1);
  EXPECT_EQ(WQTools::wqEncrypt(text.data(), digits.data()), 4);
  const std::string cipher(digits.data());
  ASSERT_EQ(cipher.size(), 4 * text.size());
  EXPECT_EQ(cipher.find_first_not_of("0123456789"), std::string::npos);

  std::vector<char> plain(cipher.size() / 4 + 1);
  std::string digitText = cipher + "12";  // a partial group at the end is ignored
  WQTools::wqDecrypt(digitText.data(), plain.data());
  EXPECT_EQ(std::string(plain.data()), text);
}

// The two directions differ on empty text: wqEncrypt leaves the output untouched, without even a
// terminating zero, while wqDecrypt ends it with one. A caller of wqEncrypt must not read the
// buffer after a return of 0.
TEST(WQToolsTest, CipherOfEmptyTextWritesNothing) {
  char empty[] = "";
  char out[4] = {'x', 'x', 'x', '\0'};
  EXPECT_EQ(WQTools::wqEncrypt(empty, out), 0);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(WQTools::wqDecrypt(empty, out), 0);
  EXPECT_EQ(out[0], '\0');
}

// Both bounds are exclusive, so each key number lies from 1 to 999. Decryption reads fixed groups
// of four digits, so no byte may come out longer.
TEST(WQToolsTest, CipherKeyStaysInTheFourDigitRange) {
  for (const int key : codec_settings::kCipherKey) {
    EXPECT_GT(key, 0);
    EXPECT_LT(key, 1000);
  }
}

// The arguments are low and high pairs, two ranges for the first box and then two for the second.
// Ranges 0 to 10 and 9 to 20 overlap, 0 to 10 and 10 to 20 only touch, and touching on one axis is
// enough for no collision.
TEST(WQToolsTest, CollisionNeedsOverlapNotJustAnEdge) {
  EXPECT_TRUE(WQTools::wqCheckCollision(0, 10, 0, 10, 0, 10, 0, 10));
  EXPECT_TRUE(WQTools::wqCheckCollision(0, 10, 0, 10, 9, 20, 9, 20));
  EXPECT_FALSE(WQTools::wqCheckCollision(0, 10, 0, 10, 10, 20, 0, 10));
  EXPECT_FALSE(WQTools::wqCheckCollision(0, 10, 0, 10, 0, 10, 10, 20));
  EXPECT_FALSE(WQTools::wqCheckCollision(0, 10, 0, 10, -10, 0, 0, 10));
}

TEST(WQToolsTest, IntToStrWritesPlainDecimal) {
  EXPECT_EQ(WQTools::wqIntToStr(0), "0");
  EXPECT_EQ(WQTools::wqIntToStr(-1), "-1");
  EXPECT_EQ(WQTools::wqIntToStr(160000), "160000");
  // The smallest int is written as a difference because 2147483648 does not fit an int as a
  // literal.
  EXPECT_EQ(WQTools::wqIntToStr(-2147483647 - 1), "-2147483648");
}

TEST(WQToolsTest, StringLengthsCountCharactersAndWideWidth) {
  // The literal is split because a hex escape takes in all hex digits that follow, and a and b are
  // hex digits. The length is 3 + 2 = 5 characters, and the width counts each Chinese one twice: 6
  // + 2 = 8.
  const char* mixed =
      "\xe9\xbb\x84\xe9\x87\x91\xe7\x9f\xbf"
      "ab";  // three Chinese characters
  EXPECT_EQ(WQTools::wqGetStrLen(mixed), 5);
  EXPECT_EQ(WQTools::wqGetCHStrLen(mixed), 8);
  EXPECT_EQ(WQTools::wqGetStrLen(""), 0);
  EXPECT_EQ(WQTools::wqGetCHStrLen("abc"), 3);
}

TEST(WQToolsTest, WideWidthNeverWalksPastACutCharacter) {
  // A lead byte right before the end must not make the walk skip the terminating zero.
  const char cut[] = {'a', static_cast<char>(0xe9), '\0', 'z', 'z', '\0'};
  // The a counts one and the cut character two; the z's behind the zero would raise the sum if the
  // walk ran on.
  EXPECT_EQ(WQTools::wqGetCHStrLen(cut), 3);
}

// Milliseconds are cut to hundredths, not rounded: 999 gives 99 and the 5 in 61005 gives 00.
// Seconds run on past 60, with no minutes.
TEST(WQToolsTest, TimeStringShowsSecondsAndHundredths) {
  EXPECT_EQ(WQTools::wqGetTimeString(0), "00'00''");
  EXPECT_EQ(WQTools::wqGetTimeString(750), "00'75''");
  EXPECT_EQ(WQTools::wqGetTimeString(999), "00'99''");
  EXPECT_EQ(WQTools::wqGetTimeString(61005), "61'00''");
}

// The lower bound is a moment in 2020 in milliseconds, so a clock in seconds or a result cut to 32
// bits would fail. Two calls may fall in the same millisecond, hence the second check allows
// equality.
TEST(WQToolsTest, MillisecondClockFollowsWallTime) {
  const int64_t first = WQTools::wqGetMillisecond();
  EXPECT_GT(first, int64_t{1'600'000'000'000});
  EXPECT_GE(WQTools::wqGetMillisecond(), first);
}

TEST(WQToolsTest, LocalizedPictureNameKeepsChineseAndMarksOthersEnglish) {
  EXPECT_EQ(WQTools::localizedPictureName("free_gold_title.png", false), "free_gold_title_en.png");
  EXPECT_EQ(WQTools::localizedPictureName("free_gold_title.png", true), "free_gold_title.png");
  // Without an extension there is no place for the mark, and the name comes back unchanged.
  EXPECT_EQ(WQTools::localizedPictureName("ab", false), "ab");
}

TEST(WQToolsTest, LocalizedStringFollowsTheDeviceLanguage) {
  ov::setLanguageOverride("zh");
  EXPECT_EQ(WQTools::wqGetLocalizedString("free_gold_title.png"), "free_gold_title.png");
  ov::setLanguageOverride("ru");
  EXPECT_EQ(WQTools::wqGetLocalizedString("free_gold_title.png"), "free_gold_title_en.png");
  // This test has no fixture to clean up after it, so it clears the override itself.
  ov::setLanguageOverride("");
}

// The result starts with the slash, ready to be joined to a folder path; an address without a
// slash gives an empty name.
TEST(WQToolsTest, FileNameFromUrlKeepsTheLastSlash) {
  EXPECT_EQ(WQTools::parseFileNameFromUrl("http://host/ads/a.png"), "/a.png");
  EXPECT_EQ(WQTools::parseFileNameFromUrl("a.png"), "");
  EXPECT_EQ(WQTools::parseFileNameFromUrl(""), "");
}

}  // namespace
