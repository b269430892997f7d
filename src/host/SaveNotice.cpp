// A probe file beside the store shows whether the folder takes new files, which is what a save
// needs (it writes a new file and renames it into place).
#include "host/SaveNotice.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/storage/SettingsStore.h"
#include "host/DesktopOverlays.h"
#include "host/SaveFailedNotice.h"
#include "lib/text/WQTextManager.h"

namespace {

constexpr std::string_view kLog = "save";
constexpr const char* kProbeSuffix = ".probe";
constexpr const char* kTextKey = "save_failed";

std::string& hostProblem() {
  static std::string problem;
  return problem;
}

std::string cannotBeSaved(const std::string& why) {
  return "progress cannot be saved: " + why + "; the game goes on without it";
}

SaveFailedNotice* shownNotice() {
  return static_cast<SaveFailedNotice*>(DesktopOverlays::find(DesktopOverlay::SaveNotice));
}

}  // namespace

void SaveNotice::reportHostSave(const std::string& problem) {
  hostProblem() = problem;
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
  const ov::SettingsStore* store = ov::SettingsStore::getInstance();
  checkProblem_.clear();
  canSave(store->filePath(), checkProblem_);
  flushesAtCheck_ = store->flushesWritten();
}

std::string SaveNotice::problem() const {
  if (!hostProblem().empty()) return cannotBeSaved(hostProblem());
  const ov::SettingsStore* store = ov::SettingsStore::getInstance();
  // What the look found says more than a failed save does; a save written since makes it out
  // of date.
  if (!checkProblem_.empty() && store->flushesWritten() == flushesAtCheck_) {
    return cannotBeSaved(checkProblem_);
  }
  if (store->lastFlushFailed()) {
    return "progress could not be saved to " + store->filePath() +
           "; the game goes on and tries again at the next save point";
  }
  return {};
}

void SaveNotice::update(float dt, const void* startScene) {
  const std::string why = problem();
  SaveFailedNotice* notice = shownNotice();
  if (why.empty()) {
    if (!failing_) return;
    failing_ = false;
    ov::logWarning(kLog, "progress is saved again");
    if (notice) notice->dismiss();
    return;
  }
  if (!failing_) {
    failing_ = true;
    secondsRead_ = 0.0f;
    ov::logError(kLog, why);
  }
  const ov::Scene* scene = ov::Director::getInstance()->getRunningScene();
  if (!scene || scene == startScene) return;
  if (notice) {
    if (notice->showsSentence()) secondsRead_ += dt;
    return;
  }
  // On a new screen, or after a kept save's notice went: the notice comes (back) as far as it
  // was read.
  DesktopOverlays::show(SaveFailedNotice::create(
                            WQTextManager::getInstance()->getStringByName(kTextKey), secondsRead_),
                        DesktopOverlay::SaveNotice);
}
