// What may be shown of a URL: logs and messages never carry the user name and password a URL can
// hold in its authority ("http://user:secret@host/..."), nor the values of its query
// ("?token=secret"), which servers use for keys just as often.
#pragma once

#include <string>
#include <string_view>

namespace ov {

// The URL with any "user[:password]@" removed from its authority and every query value replaced
// by "*" ("?token=*&page=*"); the names of the query, the path and the fragment stay.
std::string urlWithoutSecrets(std::string_view url);

// True for an http:// or https:// URL with something after the scheme: the only ones the game
// fetches or opens.
bool isWebUrl(std::string_view url);

}  // namespace ov
