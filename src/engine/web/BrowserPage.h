// What a web page offers the game: the parameters of its address, the browser's language, new
// tabs for links and the browser's console for the log.
#pragma once

#include <string>

namespace ov::web {

// The value of ?name=... in the page's address, decoded; empty when the address has none.
std::string pageParameter(const std::string& name);
// The page's own address (without its query) with ?name=value, the value encoded for a link.
std::string pageLinkWith(const std::string& name, const std::string& value);
// The browser's preferred language as it names it ("fr-CA"); empty when it names none.
std::string browserLanguage();
// Opens an http or https link in a new tab that cannot reach back into the page. False, and
// nothing opened, for any other link.
bool openInNewTab(const std::string& url);
// Sends the log to the browser's console: errors as errors, warnings as warnings.
void logToConsole();

}  // namespace ov::web
