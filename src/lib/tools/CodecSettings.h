// The two settings of the in-house codecs. Both are part of formats already on players' disks:
// the alphabet spells every saved number, so changing a single symbol makes old saves read as
// garbage. They are fixed here, once, and a stored fixture in the tests guards them.
#pragma once

#include <array>
#include <string_view>

namespace codec_settings {

// The 64 symbols of the save codec, in the order of the 6-bit values they stand for.
inline constexpr std::string_view kAlphabet =
    "lF3ZvAXEIU7Hhn5ewRCTc/ao+yJgLDfBN9q64SbuQpW0mzVOGiM8dtxKrPs1j2kY";
inline constexpr char kPadding = '=';

// The digit-group cipher's key; every entry is in [128, 871] so that a signed byte plus its key
// always prints as exactly four digits.
inline constexpr std::array<int, 24> kCipherKey = {790, 570, 840, 429, 577, 834, 262, 869,
                                                   318, 206, 560, 135, 816, 435, 748, 143,
                                                   811, 463, 555, 764, 626, 616, 668, 448};

}  // namespace codec_settings
