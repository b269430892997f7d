// Localised picture pairs.
#include "art/ui/Labels.h"

#include <algorithm>

namespace assetgen {

std::string englishName(const std::string& name) {
  // Splits at the last dot, so the name needs one: with none, rfind returns npos and substr throws
  // std::out_of_range.
  const std::size_t dot = name.rfind('.');
  return name.substr(0, dot) + "_en" + name.substr(dot);
}

void addLocalised(std::vector<FrameSpec>& frames, const std::string& name, int width, int height,
                  const LocalisedText& text, const TextLook& look, LabelBackground background) {
  // Everything is captured by value, since the painters stored in frames outlive this call's
  // arguments.
  const auto painter = [width, height, look, background](const std::string& words) {
    return [width, height, look, background, words](cairo_t* cr) {
      Box area{0, 0, static_cast<double>(width), static_cast<double>(height)};
      if (background) area = background(cr, width, height);
      drawText(cr, words, fontFor(words), look, area.cx(), area.cy(), area.w - 4);
    };
  };
  frames.push_back({name, width, height, painter(text.chinese)});
  frames.push_back({englishName(name), width, height, painter(text.english)});
}

TextLook titleLook(double size) {
  // The 3.0 floor holds up to size 21; size 36 gives 5.04.
  return {size, palette::cream, palette::gold, palette::ink, std::max(3.0, size * 0.14), 2};
}

TextLook captionLook(double size) {
  // Here the floor holds up to size 25, and size 32 gives 3.84.
  return {size, palette::white, palette::cream, palette::ink, std::max(3.0, size * 0.12), 1.5};
}

}  // namespace assetgen
