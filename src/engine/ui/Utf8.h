// UTF-8 to code points for the text labels. Localised texts come from files, so broken bytes
// must never stop a label: each becomes U+FFFD and decoding goes on.
#pragma once

#include <string>
#include <string_view>

namespace ov {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code points of the text; malformed, overlong or surrogate sequences give U+FFFD each.
std::u32string decodeUtf8(std::string_view text);

}  // namespace ov
