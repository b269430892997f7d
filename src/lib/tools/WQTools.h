// The in-house library's small helpers: the save codec, the digit-group cipher, UTF-8 lengths,
// the time text, the rectangle test, integer text, the clock and two file-name rules. All static
// and stateless; texts are byte strings, UTF-8 where they hold words.
#pragma once

#include <cstdint>
#include <string>

class WQTools {
 public:
  WQTools() = delete;

  // Base64-style grouping of `length` bytes over the codec's own alphabet, padded with '=' to a
  // multiple of four symbols. A length of 0 (or below) gives the empty text.
  static std::string wqEncodeData(const char* data, int length);
  // The bytes an encoded text stands for. Reading stops at the first '='; characters outside the
  // alphabet are skipped; a lone trailing symbol adds nothing.
  static std::string wqDecodeData(const std::string& text);

  // Writes each byte (as a signed 8-bit value) plus its key entry as a four-digit group to `out`,
  // which must hold 4 * strlen(text) + 1 bytes. Returns 4, or 0 for an empty text.
  static int wqEncrypt(char* text, char* out);
  // Reverses wqEncrypt into `out`, which must hold strlen(text) / 4 + 1 bytes; a partial group
  // at the end is ignored. Returns the number of bytes written before the terminating zero.
  static int wqDecrypt(char* text, char* out);

  // True when the two rectangles overlap by more than an edge.
  static bool wqCheckCollision(float left1, float right1, float bottom1, float top1, float left2,
                               float right2, float bottom2, float top2);

  // The decimal text of n, as "%d" writes it.
  static std::string wqIntToStr(int n);

  // The number of UTF-8 characters of s.
  static int wqGetStrLen(const char* s);
  // A display width in which a three-byte (wide) character counts 2 and ASCII counts 1.
  static int wqGetCHStrLen(const char* s);

  // Whole seconds and hundredths as ss'hh'' (61005 ms gives 61'00'').
  static std::string wqGetTimeString(int milliseconds);

  // Milliseconds of wall-clock time since the epoch.
  static int64_t wqGetMillisecond();

  // The picture name for the device language: unchanged on Chinese devices, otherwise with the
  // dot before its three-letter extension turned into "_en." (a.png gives a_en.png). Names too
  // short to have such an extension come back unchanged.
  static std::string wqGetLocalizedString(const char* pictureName);
  // The picture name for the given language choice (the rule above, without asking the device).
  static std::string localizedPictureName(const std::string& pictureName, bool chinese);

  // The part of url from its last '/' on, the slash included; empty when there is no '/'.
  static std::string parseFileNameFromUrl(const std::string& url);
};
