// The links a browser may be given, on the desktop and in the page alike: http or https, at
// most kMaxOpenableLinkBytes, and no control characters (which no valid link holds and which
// some openers treat as separators).
#pragma once

#include <cstddef>
#include <string>

inline constexpr std::size_t kMaxOpenableLinkBytes = 4096;

bool isOpenableLink(const std::string& url);
