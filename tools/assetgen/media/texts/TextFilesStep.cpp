// Generation step: one text file per language of the game, "wqgameinfo_<code>.plist". No untagged
// file is written: the game always opens a tagged name and falls back to the English one.
#include <cstdio>
#include <string>

#include "core/StepRegistry.h"
#include "media/texts/LocalisedTexts.h"
#include "media/texts/PlistDictionaryWriter.h"

namespace assetgen::media {
namespace {

bool run(const std::filesystem::path& outDir) {
  for (std::size_t language = 0; language < kLanguageCount; ++language) {
    std::vector<StringEntry> entries;
    for (const LocalisedText& text : localisedTexts()) {
      entries.emplace_back(text.key, text.values[language]);
    }
    const std::string name = "wqgameinfo_" + std::string(kGameLanguages[language].code) + ".plist";
    if (!writePlistDictionary(outDir / name, entries)) {
      std::fprintf(stderr, "cannot write %s\n", name.c_str());
      return false;
    }
  }
  return true;
}

const bool registered = registerStep({"30-texts", &run});

}  // namespace
}  // namespace assetgen::media
