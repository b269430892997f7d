// A level as a short text to copy, paste and put in a link: versioned, with a checksum, made of
// letters, digits, '-' and '_' only. A code is outside input: reading it checks its length, its
// alphabet, its version and checksum and every field against the layout rules, and a refused
// code leaves the caller's level as it was.
#pragma once

#include <string>
#include <string_view>

#include "game/workshop/LayoutRules.h"
#include "game/workshop/WorkshopLevel.h"

enum class CodeRefusal {
  None,
  Empty,
  TooLong,
  NotACode,     // a character outside the code's alphabet
  WrongLength,  // cut short, or more than its items
  Damaged,      // the checksum does not match
  NewerVersion,
  BreaksRule,  // the level itself breaks a layout rule
};

struct CodeReading {
  CodeRefusal refusal = CodeRefusal::None;
  RuleBreak broken{LayoutRule::UnknownMap};  // the first rule broken, for BreaksRule
  std::string line;                          // the reason in one English line
  bool ok() const { return refusal == CodeRefusal::None; }
};

// What a code is read for: a level to play (every rule), or a draft the workshop keeps while it
// is made, which may still have too few items or too high a target.
enum class CodeUse { Play, Draft };

class LevelCode {
 public:
  static constexpr int kVersion = 1;
  // No level of 24 items needs more; longer text is refused before it is read.
  static constexpr std::size_t kMaxLength = 160;

  LevelCode() = delete;
  // The code of a level whose fields lie in the ranges the rules allow.
  static std::string encode(const WorkshopLevel& level);
  // Reads `text` (surrounding spaces and line ends ignored) into `level`. On a refusal `level` is
  // unchanged. The rules judged are those of the level's own fields; the places of the pictures
  // are judged by whoever has the pictures (LayoutRules::allBreaks).
  static CodeReading decode(std::string_view text, WorkshopLevel& level,
                            CodeUse use = CodeUse::Play);

  // The text key of a refusal's reason ("workshop_code_damaged"); a rule's own key for BreaksRule.
  static const char* textKey(const CodeReading& reading);
};
