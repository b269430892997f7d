// The game's bitmap fonts and how each one looks. Every font holds every character of every
// text in every language, so any text drawn in any of them shows whole.
#pragma once

#include <span>
#include <string_view>

#include "media/fonts/GlyphStyle.h"

namespace assetgen::media {

struct FontDescription {
  std::string_view name;  // file base name: "<name>.fnt"
  GlyphStyle style;
};

std::span<const FontDescription> fontCatalogue();

}  // namespace assetgen::media
