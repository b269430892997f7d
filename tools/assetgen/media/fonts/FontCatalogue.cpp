// Sizes follow where the text sits: captions on buttons scaled 0.85, small print on the wooden
// boards, the unlocked map's name as a headline. Colours are warm golds and creams with dark
// brown outlines, never pure black.
#include "media/fonts/FontCatalogue.h"

namespace assetgen::media {
namespace {

const FontDescription kFonts[] = {
    {"btnFont", glyphStyle(26, 0xFFF8DC, 0xFFC53A, 0x6B3A10, 3)},
    {"info_font", glyphStyle(20, 0xFFFFFF, 0xFFE6B0, 0x5A3412, 2)},
    {"store_item_name_font", glyphStyle(20, 0xFFFFFF, 0xFFEFC0, 0x4A2A0C, 2)},
    {"hint_font", glyphStyle(22, 0xFFFFFF, 0xFFF0D0, 0x3B2410, 2)},
    {"fail_font", glyphStyle(22, 0xFFE4D0, 0xFF7448, 0x6A1A0A, 3)},
    {"unlock_font1", glyphStyle(24, 0xFFFFFF, 0xFFDF80, 0x5A3412, 2)},
    {"unlock_font2", glyphStyle(36, 0xFFF8C8, 0xFFA818, 0x6B3A10, 3)},
};

}  // namespace

std::span<const FontDescription> fontCatalogue() {
  return kFonts;
}

}  // namespace assetgen::media
