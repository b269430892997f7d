// The language the program runs in, as the system's locale names it, unless the program chose
// another at launch.
#pragma once

#include <string>

namespace ov {

// A two-letter lower-case code ("en", "zh", ...): the language set by setLanguageOverride when
// there is one, else the first of LC_ALL, LC_MESSAGES and LANG that names one (empty, "C" and
// "POSIX" locales say nothing), else "en".
std::string systemLanguageCode();
// Sets the language from a code or a locale name ("zh_TW" gives "zh"); an empty code goes back
// to the system's, an unreadable one is ignored with a warning.
void setLanguageOverride(const std::string& code);

}  // namespace ov
