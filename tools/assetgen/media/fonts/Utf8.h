// Splits UTF-8 text (the text table is written in it) into code points.
#pragma once

#include <string_view>
#include <vector>

namespace assetgen::media {

std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace assetgen::media
