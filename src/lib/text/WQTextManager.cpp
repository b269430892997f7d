// The text manager reads its file through the engine's resource search paths, so the desktop
// --res-dir option and the tests' fixture folders work without special cases.
#include "lib/text/WQTextManager.h"

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "lib/text/PlistStringTable.h"
#include "lib/tools/WQTools.h"

namespace {

constexpr const char* kTextFileName = "wqgameinfo.plist";
// Counts the five letters of "plist" and the dot itself: the name has 16 characters, so the dot is
// at index 10.
constexpr std::size_t kDotPositionFromEnd = 6;  // the dot before "plist"
constexpr std::size_t kMaxTextFileBytes = 4 * 1024 * 1024;

}  // namespace

WQTextManager* WQTextManager::getInstance() {
  if (WQTextManager* texts = ov::InstanceSlot<WQTextManager>::peek()) return texts;
  // In the slot before it loads, so whatever the loading reaches finds this one.
  WQTextManager* texts = ov::InstanceSlot<WQTextManager>::get([] { return new WQTextManager(); });
  // Runs only in the call that fills the slot. The result is not passed on: after a failed load
  // the manager stays in place with no texts, and getStringByName() returns empty ones.
  texts->loadWQStringData();
  return texts;
}

void WQTextManager::releaseInstance() {
  ov::InstanceSlot<WQTextManager>::reset();
}

std::string WQTextManager::textFileName(LanguageType language) {
  std::string name = kTextFileName;
  name.replace(name.size() - kDotPositionFromEnd, 1, DeviceLanguage::fileTag(language));
  return name;
}

bool WQTextManager::loadWQStringData() {
  // Cleared before the file is looked for, so a failed load cannot leave texts of an earlier
  // language behind.
  strings_.clear();
  ov::FileUtils* files = ov::FileUtils::getInstance();
  std::string name = textFileName(DeviceLanguage::current());
  std::string path = files->fullPathForFilename(name);
  if (path.empty() || !files->isFileExist(path)) {
    // name changes together with path, so the error below names the file that was really tried.
    name = textFileName(LanguageType::ENGLISH);
    path = files->fullPathForFilename(name);
  }
  std::string xml;
  // The order matters: an empty path is never read, and parsing starts only once xml has been
  // filled.
  if (path.empty() || !files->readFile(path, xml, kMaxTextFileBytes) ||
      !PlistStringTable::parse(xml, strings_)) {
    ov::logErrorOnce("text", "cannot read the text file " + name);
    return false;
  }
  return true;
}

std::string WQTextManager::getStringByName(const char* key) const {
  if (key == nullptr) return {};
  const auto found = strings_.find(key);
  if (found == strings_.end()) return {};
  // A copy, since replace_all() edits its argument in place and the stored text must keep its
  // backslashes.
  std::string text = found->second;
  return replace_all(text, "\\", "\n");
}

std::string& WQTextManager::replace_all(std::string& text, const std::string& from,
                                        std::string to) {
  // An empty search text is found at every position, so the loop below would never end.
  if (from.empty()) return text;
  std::size_t position = 0;
  while ((position = text.find(from, position)) != std::string::npos) {
    text.replace(position, from.size(), to);
    // Steps over the inserted text; without this, replacing "a" by "aa" would find its own output
    // for ever.
    position += to.size();
  }
  return text;
}

std::string WQTextManager::getLocalImg(const char* name) const {
  return WQTools::wqGetLocalizedString(name);
}
