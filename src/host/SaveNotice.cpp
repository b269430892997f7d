// A probe file beside the store shows whether the folder takes new files, which is what a save
// needs (it writes a new file and renames it into place).
#include "host/SaveNotice.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "host/DesktopToast.h"
#include "lib/text/WQTextManager.h"

namespace {

constexpr std::string_view kLog = "save";
constexpr const char* kProbeSuffix = ".probe";
constexpr const char* kToastKey = "save_failed";

std::string& hostRefusal() {
  static std::string problem;
  return problem;
}

}  // namespace

void SaveNotice::reportRefusal(const std::string& problem) {
  hostRefusal() = problem;
}

bool SaveNotice::canSave(const std::string& storePath, std::string& problem) {
  std::error_code error;
  if (std::filesystem::is_directory(storePath, error)) {
    problem = storePath + " is a folder";
    return false;
  }
  const std::string probe = storePath + kProbeSuffix;
  const bool written = static_cast<bool>(std::ofstream(probe, std::ios::trunc));
  std::filesystem::remove(probe, error);
  if (!written) {
    problem = "cannot write in the folder of " + storePath;
    return false;
  }
  return true;
}

void SaveNotice::check() {
  if (failed_) return;
  std::string problem = hostRefusal();
  if (problem.empty() && canSave(ov::SettingsStore::getInstance()->filePath(), problem)) return;
  failed_ = true;
  ov::logError(kLog, "progress cannot be saved: " + problem + "; the game goes on without it");
}

void SaveNotice::update(const void* startScene) {
  if (told_) return;
  if (!failed_) {
    const ov::SettingsStore* store = ov::SettingsStore::getInstance();
    if (!store->lastFlushFailed()) return;
    failed_ = true;
    ov::logError(kLog, "progress could not be saved to " + store->filePath() +
                           "; the game goes on and tries again at the next save point");
  }
  const ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (!scene || scene == startScene) return;
  told_ = DesktopToast::show(WQTextManager::getInstance()->getStringByName(kToastKey));
}
