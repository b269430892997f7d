// UTF-8 <-> UTF-16 for the bridge. Broken input is replaced rather than passed on, so the Java
// side never sees invalid text.
#include "platform/java/JniText.h"

#include "engine/ui/Utf8.h"

namespace {

// Text crosses JNI through a UTF-16 buffer in both directions. On the way out, UTF-8 is decoded to
// code points and those above 0xFFFF are split into surrogate pairs; on the way back, pairs are
// joined and each code point is written as bytes by appendUtf8. Nothing is kept between calls.
bool isSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Checks nothing itself, so the caller replaces surrogates first. U+20AC takes the three-byte
// branch and becomes E2 82 AC.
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
  out.reserve(text.size());
  for (const char32_t c : ov::decodeUtf8(text)) {
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      // U+1F600 leaves offset 0xF600: its upper bits 0x3D give 0xD83D, its low ten bits 0x200 give
      // 0xDE00.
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
    // The bounds test stands before the reads of text[i + 1], so a high surrogate at the very end
    // falls through to the replacement.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00);
      // Skips the low half, which would otherwise be taken for an unpaired surrogate.
      ++i;
    } else if (isSurrogate(unit)) {
      c = ov::kReplacementCharacter;
    }
    appendUtf8(out, c);
  }
  return out;
}

JniLocalRef<jstring> JniText::toJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = utf8ToUtf16(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return JniLocalRef<jstring>(env, env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                                  static_cast<jsize>(units.size())));
}

std::string JniText::fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  // Counts UTF-16 units, not characters, which is the size the buffer needs.
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<std::size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}
