// How the game data store a number: its decimal text passed through the save codec, so the store
// file shows no plain numbers. Unsigned values travel as their signed 32-bit reading and come
// back unchanged.
#pragma once

#include <string>

class SavedNumber {
 public:
  SavedNumber() = delete;

  // The stored text of `value`.
  static std::string encode(int value);
  // The number a stored text holds: the decoded text read like atoi (optional blanks and sign,
  // then digits; anything else or nothing reads 0). Values beyond 32 bits saturate.
  static int decode(const std::string& stored);
  // The decimal reading of a plain text with the same rules.
  static int parseInteger(const std::string& text);
  // Whether a stored text holds a number at all: after optional blanks and a sign, at least one
  // digit. What it does not hold reads 0, and a reader takes that for damage.
  static bool isReadable(const std::string& stored);
};
