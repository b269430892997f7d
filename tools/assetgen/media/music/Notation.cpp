// The tunes are written by hand in this notation; a typo is a programming error, so parsing
// does not try to recover (unknown letters read as C). Sharps and flats stay in the octave of
// their letter, which the tunes never cross (no Cb or B#).
#include "media/music/Notation.h"

#include <charconv>
#include <string>

namespace assetgen::media {
namespace {

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \n", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
    out.push_back(text.substr(start, end - start));
    at = end;
  }
  return out;
}

int pitchClass(char letter) {
  constexpr int kClasses[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return letter >= 'A' && letter <= 'G' ? kClasses[letter - 'A'] : 0;
}

// Reads a letter and an optional sharp or flat; returns the pitch class and what follows.
std::pair<int, std::string_view> readNoteName(std::string_view text) {
  int pc = pitchClass(text.front());
  text.remove_prefix(1);
  if (!text.empty() && text.front() == '#')
    ++pc, text.remove_prefix(1);
  else if (!text.empty() && text.front() == 'b')
    --pc, text.remove_prefix(1);
  return {(pc + 12) % 12, text};
}

int toInt(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

int parsePitch(std::string_view name) {
  const auto [pc, rest] = readNoteName(name);
  return 12 * (toInt(rest) + 1) + pc;
}

std::vector<WrittenNote> parseMelody(std::string_view text) {
  std::vector<WrittenNote> notes;
  for (std::string_view word : words(text)) {
    const std::size_t colon = word.find(':');
    const std::string_view pitch = word.substr(0, colon);
    const int eighths = colon == std::string_view::npos ? 1 : toInt(word.substr(colon + 1));
    notes.push_back({pitch == "r" ? -1 : parsePitch(pitch), eighths});
  }
  return notes;
}

std::vector<Chord> parseChordChart(std::string_view text) {
  std::vector<Chord> chords;
  for (std::string_view word : words(text)) {
    const auto [root, quality] = readNoteName(word);
    const int third = quality.starts_with("m") ? 3 : 4;
    const int top = quality.ends_with("7") ? 10 : 12;
    chords.push_back({root, {0, third, 7, top}});
  }
  return chords;
}

}  // namespace assetgen::media
