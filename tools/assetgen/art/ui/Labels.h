// Localised pictures: every one comes as a Chinese frame under the plain name and an English
// frame under the "_en" name, drawn by the same painter with the two texts.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SheetSpec.h"
#include "core/Style.h"

namespace assetgen {

struct LocalisedText {
  std::string chinese;
  std::string english;
};

// "str_store.png" -> "str_store_en.png": the dot before the extension becomes "_en.".
std::string englishName(const std::string& name);

// Paints the picture's background (may be empty) and returns the box the text is centred in.
using LabelBackground = std::function<Box(cairo_t*, int width, int height)>;

// The two variants of one localised picture, appended to frames.
void addLocalised(std::vector<FrameSpec>& frames, const std::string& name, int width, int height,
                  const LocalisedText& text, const TextLook& look,
                  LabelBackground background = nullptr);

// The title look of the game: cream-to-gold letters with a dark brown outline.
TextLook titleLook(double size);
// A lighter look for captions on coloured buttons.
TextLook captionLook(double size);

}  // namespace assetgen
