// The language of a test's texts: choosing one drops the text manager, so the texts read next are
// of that language, and the device's own language comes back the same way.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/SystemLanguage.h"
#include "lib/text/GameLanguages.h"
#include "lib/text/WQTextManager.h"

namespace ovtest {

// The code of every language the game ships, in the order of its list.
inline std::vector<const char*> shippedLanguageCodes() {
  std::vector<const char*> codes;
  for (const GameLanguage& language : kGameLanguages) codes.push_back(language.code.data());
  return codes;
}

// Makes the texts read from now on those of the language ("en", "zh", ...).
inline void useTextLanguage(const std::string& language) {
  ov::setLanguageOverride(language);
  WQTextManager::releaseInstance();
}

// Makes the texts read from now on those of the device's language again.
inline void useDeviceLanguage() {
  useTextLanguage("");
}

}  // namespace ovtest
