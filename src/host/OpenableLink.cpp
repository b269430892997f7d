/*
 * Lets a link through only if it passes three tests in turn, with length first, so an overlong one
 * is refused unread.
 */
#include "host/OpenableLink.h"

#include <algorithm>

#include "ops/WQConfigUtils.h"

namespace {

bool isControlCharacter(char c) {
  // Where char is signed, bytes from 0x80 up would be negative and count as below 0x20 without
  // this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

}  // namespace

bool isOpenableLink(const std::string& url) {
  return url.size() <= kMaxOpenableLinkBytes && WQConfigUtils::isWebLink(url) &&
         std::none_of(url.begin(), url.end(), isControlCharacter);
}
