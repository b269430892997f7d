// What may be shown of a URL: logs and messages never carry the user name and password a URL can
// hold in its authority ("http://user:secret@host/..."), nor the values of its query
// ("?token=secret"), which servers use for keys just as often.
#pragma once

#include <string>
#include <string_view>

namespace ov {

// The URL with any "user[:password]@" removed from its authority, every query value and every
// query field without a value replaced by "*" ("?token=*&page=*", "?*"), and the fragment by
// "*"; the names of the query's fields and the path stay.
std::string urlWithoutSecrets(std::string_view url);

// True for an http:// or https:// URL (the scheme in either case) with something after the
// scheme: the only ones the game fetches or opens, on the desktop and in the browser alike.
bool isWebUrl(std::string_view url);

}  // namespace ov
