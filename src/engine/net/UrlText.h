// What may be shown of a URL: logs and messages never carry the user name and password a URL can
// hold in its authority ("http://user:secret@host/...").
#pragma once

#include <string>
#include <string_view>

namespace ov {

// The URL with any "user[:password]@" removed from its authority; everything else unchanged.
std::string urlWithoutCredentials(std::string_view url);

// True for an http:// or https:// URL with something after the scheme: the only ones the game
// fetches or opens.
bool isWebUrl(std::string_view url);

}  // namespace ov
