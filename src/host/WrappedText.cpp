// Greedy wrapping, measured with the label that will draw the text, so the breaks match what
// the player sees whatever font the system picks for the script.
#include "host/WrappedText.h"

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/ui/LabelTTF.h"

namespace {

// A piece that may not be split: a run of alphabetic script (one- and two-byte characters:
// Latin, Cyrillic and their accents) up to a space, or one wider character (han, kana, hangul),
// between which a line may break. spaceBefore tells whether a space came before it.
struct Piece {
  std::string text;
  bool spaceBefore = false;
};

std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<Piece> piecesOf(const std::string& line) {
  std::vector<Piece> pieces;
  bool spaceBefore = false;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size();) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if (byte == ' ') {
      spaceBefore = true;
      inWord = false;
      ++i;
      continue;
    }
    const std::size_t length = characterLength(byte);
    const bool alphabetic = length <= 2;
    if (alphabetic && inWord) {
      pieces.back().text += line.substr(i, length);
    } else {
      pieces.push_back({line.substr(i, length), spaceBefore});
    }
    inWord = alphabetic;
    spaceBefore = false;
    i += length;
  }
  return pieces;
}

}  // namespace

std::string WrappedText::wrap(const std::string& text, const std::string& fontName, float fontSize,
                              float maxWidth) {
  ov::RefPtr<ov::LabelTTF> measure = ov::LabelTTF::create("", fontName, fontSize);
  if (!measure) return text;
  std::string wrapped;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    for (const Piece& piece : piecesOf(text.substr(start, end - start))) {
      const std::string candidate =
          line.empty() ? piece.text : line + (piece.spaceBefore ? " " : "") + piece.text;
      measure->setString(candidate);
      if (!line.empty() && measure->getContentSize().width > maxWidth) {
        wrapped += line + '\n';
        line = piece.text;
      } else {
        line = candidate;
      }
    }
    wrapped += line;
    if (end == text.size()) break;
    wrapped += '\n';
    start = end + 1;
  }
  return wrapped;
}
