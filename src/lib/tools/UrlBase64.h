// Base64 with the URL-safe alphabet (A-Z a-z 0-9 - _) and no padding, so the text goes into a
// link's query unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace urlbase64 {

inline constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string encode(const std::vector<std::uint8_t>& bytes);
// The bytes of the text; nullopt for a character outside the alphabet or a length no bytes
// have.
std::optional<std::vector<std::uint8_t>> decode(std::string_view text);

}  // namespace urlbase64
