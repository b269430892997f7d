// UTF-8 <-> UTF-16 for the bridge. Decoding follows the Unicode rules for well-formed UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF); anything else is replaced rather
// than passed on, so the Java side never sees invalid text.
#include "lib/platform/JniText.h"

#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct LeadByte {
  std::uint8_t mask, value;
  int continuationBytes;
  char32_t smallest;  // below this the sequence is overlong
};

// A lead byte fits a row when its masked bits equal the value: 0xE2 & 0xF0 is 0xE0, the three-byte
// form. A stray continuation byte, or 0xF8 and above, fits no row and ends as the replacement.
constexpr LeadByte kLeadBytes[] = {
    {0x80, 0x00, 0, 0x0},
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool isSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Decodes the character at text[pos] and moves pos past it (past one byte when it is broken).
char32_t decodeOne(std::string_view text, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  for (const LeadByte& form : kLeadBytes) {
    if ((lead & form.mask) != form.value) continue;
    const std::size_t length = 1 + form.continuationBytes;
    // Text that ends inside a character is caught here, before the loop could read past its end.
    if (text.size() - pos < length) break;
    // The inverted mask keeps the payload bits of the lead. For E2 82 AC that is 0x02, and six
    // more bits from each following byte make 0x82 and then 0x20AC.
    char32_t c = lead & static_cast<unsigned char>(~form.mask);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[pos + i]);
      if (!isContinuation(next)) {
        // Only the lead is skipped, so the byte that broke the sequence is decoded again on its
        // own: C3 41 gives the replacement and then "A".
        ++pos;
        return kReplacement;
      }
      c = (c << 6) | (next & 0x3F);
    }
    // C0 80 would decode to 0, below the 0x80 its two-byte form starts at, and is refused as
    // overlong.
    if (c < form.smallest || c > 0x10FFFF || isSurrogate(c)) break;
    pos += length;
    return c;
  }
  ++pos;
  return kReplacement;
}

// Writes whatever it is given, so the caller must have replaced lone surrogates already.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::u16string JniText::utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for every input: one to three bytes become one unit, four bytes become two, and a
  // broken byte becomes one.
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = decodeOne(text, pos);
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // Above U+FFFF the offset is split into two halves of ten bits: U+1F600 has offset 0xF600,
      // giving D83D and DE00.
      const char32_t offset = c - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return out;
}

std::string JniText::utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    char32_t c = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // The reverse of the split above: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
      // 0x1F600. The extra step of i then passes the low half.
      c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      ++i;
    } else if (isSurrogate(unit)) {
      c = kReplacement;
    }
    appendUtf8(out, c);
  }
  return out;
}

JniLocalRef<jstring> JniText::toJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = utf8ToUtf16(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  // NewString takes UTF-16 with a length, so zero characters survive; NewStringUTF would expect
  // Java's modified UTF-8, which writes characters above U+FFFF differently.
  return JniLocalRef<jstring>(env, env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                                  static_cast<jsize>(units.size())));
}

std::string JniText::fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  // The region is copied into our own buffer, so there is nothing to release afterwards.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}
