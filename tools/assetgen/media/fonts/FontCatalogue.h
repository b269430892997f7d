// The game's bitmap fonts: which texts each one draws and how it looks.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "media/fonts/GlyphStyle.h"

namespace assetgen::media {

// Picks text keys: every key that starts with `prefix` and ends with `suffix`.
struct KeySelector {
  std::string_view prefix;
  std::string_view suffix;

  bool matches(std::string_view key) const {
    return key.size() >= prefix.size() + suffix.size() && key.starts_with(prefix) &&
           key.ends_with(suffix);
  }
};

struct FontDescription {
  std::string_view name;  // file base name: "<name>.fnt"
  GlyphStyle style;
  std::vector<KeySelector> keys;
};

std::span<const FontDescription> fontCatalogue();

}  // namespace assetgen::media
