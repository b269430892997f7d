/*
 * Turns a list of levels into lines of level codes and back, using LevelCode for each line.
 * Loading never fails outright: a missing or unreadable file gives an empty list, and refused
 * lines are counted and logged once.
 */
#include "game/workshop/OwnLevelShelf.h"

#include <string_view>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/StorageSync.h"
#include "game/workshop/LevelCode.h"

namespace {

std::string shelfPath() {
  return ov::FileUtils::getInstance()->getWritablePath() + OwnLevelShelf::kFileName;
}

}  // namespace

std::vector<WorkshopLevel> OwnLevelShelf::load() {
  std::vector<WorkshopLevel> levels;
  std::string text;
  ov::FileUtils* files = ov::FileUtils::getInstance();
  const std::string path = shelfPath();
  if (!files->isFileExist(path)) return levels;
  // The size limit allows each level its longest code and two line-end characters: 60 * 162 = 9720
  // bytes.
  if (!files->readFile(path, text, kMaxLevels * (LevelCode::kMaxLength + 2))) {
    ov::logError("workshop", "cannot read " + path + "; its levels are not shown");
    return levels;
  }
  std::string_view rest = text;
  int skipped = 0;
  while (!rest.empty() && levels.size() < kMaxLevels) {
    // A last line without a line end makes find return npos, which min turns into the rest's
    // length; the second min then keeps remove_prefix from going one past the end.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.find_first_not_of(" \r\t") == std::string_view::npos) continue;
    WorkshopLevel level;
    if (LevelCode::decode(line, level, CodeUse::Draft).ok())
      levels.push_back(std::move(level));
    else
      ++skipped;
  }
  if (skipped > 0)
    ov::logError("workshop", std::to_string(skipped) + " damaged line(s) of " + path + " skipped");
  return levels;
}

bool OwnLevelShelf::save(const std::vector<WorkshopLevel>& levels) {
  std::string text;
  for (std::size_t i = 0; i < levels.size() && i < kMaxLevels; ++i)
    text += LevelCode::encode(levels[i]) + "\n";
  if (!ov::FileUtils::getInstance()->writeFileAtomically(shelfPath(), text)) {
    ov::logError("workshop", "cannot write " + shelfPath());
    return false;
  }
  ov::syncStorage();
  return true;
}
