// The helpers of WQTools. The codec tables are built at compile time from the one alphabet, so
// nothing can encode or decode before they exist.
#include "lib/tools/WQTools.h"

#include <sys/time.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "lib/text/DeviceLanguage.h"
#include "lib/tools/CodecSettings.h"

namespace {

constexpr int kNotASymbol = -1;

// The inverse of the alphabet, with an entry for every byte value so that decoding can look up a
// byte without a range check. Entries start at -1 because 0 is a real value, that of the first
// symbol.
constexpr std::array<int, 256> buildSymbolValues() {
  std::array<int, 256> values{};
  values.fill(kNotASymbol);
  for (std::size_t i = 0; i < codec_settings::kAlphabet.size(); ++i) {
    // The cast matters where char is signed: a byte above 127 would otherwise become a negative
    // index.
    values[static_cast<unsigned char>(codec_settings::kAlphabet[i])] = static_cast<int>(i);
  }
  return values;
}

constexpr std::array<int, 256> kSymbolValues = buildSymbolValues();

static_assert(codec_settings::kAlphabet.size() == 64, "the codec needs 64 symbols");
// Decoding stops at the padding symbol before any lookup, so an alphabet containing it would cut
// saved texts short.
static_assert(kSymbolValues[static_cast<unsigned char>(codec_settings::kPadding)] == kNotASymbol,
              "the padding symbol must not be part of the alphabet");

// The mask keeps the index within the 64 symbols, so callers may pass a value with higher bits
// set.
char symbolFor(unsigned sixBits) {
  return codec_settings::kAlphabet[sixBits & 63];
}

bool isContinuationByte(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

constexpr std::size_t kExtensionTailLength = 4;  // ".png": the dot and three letters

}  // namespace

// Each three bytes become four 6-bit values. The single byte 77 gives 77 >> 2 = 19 and (77 & 3) <<
// 4 = 16, which are 'T' and 'w', so the text is "Tw==".
std::string WQTools::wqEncodeData(const char* data, int length) {
  std::string out;
  if (data == nullptr || length <= 0) return out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(data);
  const int count = length;
  out.reserve(static_cast<std::size_t>((count + 2) / 3) * 4);
  for (int i = 0; i < count; i += 3) {
    const int remaining = count - i;
    const unsigned b0 = bytes[i];
    const unsigned b1 = remaining > 1 ? bytes[i + 1] : 0;
    const unsigned b2 = remaining > 2 ? bytes[i + 2] : 0;
    const char group[4] = {symbolFor(b0 >> 2), symbolFor(((b0 & 3) << 4) | (b1 >> 4)),
                           symbolFor(((b1 & 15) << 2) | (b2 >> 6)), symbolFor(b2 & 63)};
    // One byte needs two symbols and two bytes need three; padding replaces the rest of the group.
    const int symbols = remaining >= 3 ? 4 : remaining + 1;
    out.append(group, static_cast<std::size_t>(symbols));
    out.append(static_cast<std::size_t>(4 - symbols), codec_settings::kPadding);
  }
  return out;
}

std::string WQTools::wqDecodeData(const std::string& text) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 2);
  unsigned values[4] = {};
  int held = 0;
  auto appendBytes = [&](int count) {
    const char bytes[3] = {static_cast<char>((values[0] << 2) | ((values[1] >> 4) & 3)),
                           static_cast<char>(((values[1] & 15) << 4) | ((values[2] >> 2) & 15)),
                           static_cast<char>(((values[2] & 3) << 6) + values[3])};
    out.append(bytes, static_cast<std::size_t>(count));
  };
  for (const char symbol : text) {
    if (symbol == codec_settings::kPadding) break;
    const int value = kSymbolValues[static_cast<unsigned char>(symbol)];
    // A skipped character does not advance held, so a line break inside the text leaves the
    // grouping of the symbols intact.
    if (value == kNotASymbol) continue;
    values[held++] = static_cast<unsigned>(value);
    if (held == 4) {
      appendBytes(3);
      held = 0;
    }
  }
  // Two left-over symbols carry one whole byte and three carry two. One symbol has only 6 bits and
  // is dropped.
  if (held >= 2) {
    for (int i = held; i < 4; ++i) values[i] = 0;
    appendBytes(held - 1);
  }
  return out;
}

// The buffers must not overlap: the first group already writes five bytes, over text that has not
// been read yet.
int WQTools::wqEncrypt(char* text, char* out) {
  const std::size_t length = std::strlen(text);
  int written = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // The signed cast fixes the range at -128 to 127 on every platform, so 0xFF counts as -1 and
    // is written as 790 - 1, "0789", in first place.
    const int byte = static_cast<signed char>(text[i]);
    const int key = codec_settings::kCipherKey[i % codec_settings::kCipherKey.size()];
    // Each call also writes a terminating zero, which the next group overwrites; the last one ends
    // the text.
    written = std::snprintf(out + 4 * i, 5, "%04d", byte + key);
  }
  return written;
}

int WQTools::wqDecrypt(char* text, char* out) {
  const std::size_t groups = std::strlen(text) / 4;
  for (std::size_t i = 0; i < groups; ++i) {
    const char digits[5] = {text[4 * i], text[4 * i + 1], text[4 * i + 2], text[4 * i + 3], '\0'};
    const int key = codec_settings::kCipherKey[i % codec_settings::kCipherKey.size()];
    // The mask turns a negative difference back into its byte: "0789" less 790 is -1, which
    // becomes 0xFF. The key position must follow the group index just as in wqEncrypt.
    out[i] = static_cast<char>(static_cast<unsigned>(std::atoi(digits) - key) & 0xFF);
  }
  out[groups] = '\0';
  return static_cast<int>(groups);
}

bool WQTools::wqCheckCollision(float left1, float right1, float bottom1, float top1, float left2,
                               float right2, float bottom2, float top2) {
  // The comparisons are strict, so a rectangle ending at 10 does not collide with one starting at
  // 10.
  return left1 < right2 && right1 > left2 && bottom1 < top2 && top1 > bottom2;
}

std::string WQTools::wqIntToStr(int n) {
  return std::to_string(n);
}

// Counts the bytes that start a character, so the two bytes C3 A9 count once. s must not be null.
int WQTools::wqGetStrLen(const char* s) {
  int characters = 0;
  for (const char* p = s; *p != '\0'; ++p) {
    if (!isContinuationByte(static_cast<unsigned char>(*p))) ++characters;
  }
  return characters;
}

int WQTools::wqGetCHStrLen(const char* s) {
  int width = 0;
  const char* p = s;
  while (*p != '\0') {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte > 0x81) {
      // A lead byte takes up to two followers with it, but never walks past the end of the text.
      width += 2;
      ++p;
      for (int follower = 0; follower < 2 && *p != '\0'; ++follower) ++p;
    } else {
      // The bytes 0x80 and 0x81 add no width; everything below them counts 1.
      width += (byte == 0x80 || byte == 0x81) ? 0 : 1;
      ++p;
    }
  }
  return width;
}

std::string WQTools::wqGetTimeString(int milliseconds) {
  char text[32];
  // Hundredths are cut, not rounded: 1999 ms gives 01'99''. Minutes are not split off, so the
  // seconds can pass 59.
  std::snprintf(text, sizeof text, "%.2d'%.2d''", milliseconds / 1000, milliseconds % 1000 / 10);
  return text;
}

int64_t WQTools::wqGetMillisecond() {
  timeval now{};
  gettimeofday(&now, nullptr);
  return static_cast<int64_t>(static_cast<double>(now.tv_sec) * 1000.0 +
                              static_cast<double>(now.tv_usec) * 0.001);
}

std::string WQTools::wqGetLocalizedString(const char* pictureName) {
  // Null becomes the empty name, which is too short for the suffix and comes back empty.
  return localizedPictureName(pictureName == nullptr ? std::string() : pictureName,
                              DeviceLanguage::current() == LanguageType::CHINESE);
}

std::string WQTools::localizedPictureName(const std::string& pictureName, bool chinese) {
  // The length test also keeps the subtraction below from wrapping around. The fourth character
  // from the end is replaced without checking that it is a dot, so callers must pass names with a
  // three-letter extension.
  if (chinese || pictureName.size() < kExtensionTailLength) return pictureName;
  std::string name = pictureName;
  name.replace(name.size() - kExtensionTailLength, 1, "_en.");
  return name;
}

std::string WQTools::parseFileNameFromUrl(const std::string& url) {
  const std::size_t slash = url.rfind('/');
  if (slash == std::string::npos) return {};
  // "x/a.png" gives "/a.png", and a text ending in '/' gives just "/".
  return url.substr(slash);
}
