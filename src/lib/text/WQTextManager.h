// Every word the player reads: the localised text file of the device language, loaded once, and
// the rule that picks a language's version of a picture.
#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "lib/text/DeviceLanguage.h"

class WQTextManager : public ov::Ref {
 public:
  // The one manager; the first call loads the text file of the device language.
  static WQTextManager* getInstance();
  // Drops the singleton's reference; the next getInstance() loads the file again (a new
  // language too).
  static void releaseInstance();

  // The text of `key` with each '\' turned into a line break; empty for an unknown key.
  std::string getStringByName(const char* key) const;

  // Replaces every occurrence of `from` (never empty) in `text` by `to`, never searching inside
  // inserted text again, and returns `text`.
  static std::string& replace_all(std::string& text, const std::string& from, std::string to);

  // The picture name for the device language (see WQTools::wqGetLocalizedString).
  std::string getLocalImg(const char* name) const;

  // Loads "wqgameinfo.plist" in the device language's variant, falling back to the English file;
  // false (and no texts) when neither can be read.
  bool loadWQStringData();

  // The resource name of a language's text file ("wqgameinfo_fr.plist").
  static std::string textFileName(LanguageType language);

 private:
  WQTextManager() = default;

  std::map<std::string, std::string> strings_;
};
