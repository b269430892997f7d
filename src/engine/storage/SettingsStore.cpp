// The settings store: values live in memory, flush() writes them through the strict file format
// with an atomic replace, and start-up recovers from a damaged file through the backup.
#include "engine/storage/SettingsStore.h"

#include <charconv>
#include <optional>

#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsFileFormat.h"
#include "engine/storage/StorageSync.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "store";
constexpr std::string_view kFileName = "settings.store";
// Far beyond what the game writes; a bigger file is not ours.
constexpr std::size_t kMaxFileBytes = 64u * 1024u * 1024u;

enum class FileState { Missing, Intact, Damaged };

FileState readStoreFile(const std::string& path, SettingsFileFormat::Values& values,
                        std::string& problem) {
  FileUtils* files = FileUtils::getInstance();
  if (!files->isFileExist(path)) return FileState::Missing;
  std::string content;
  if (!files->readFile(path, content, kMaxFileBytes)) {
    problem = "unreadable or too large";
    return FileState::Damaged;
  }
  return SettingsFileFormat::decode(content, values, problem) ? FileState::Intact
                                                              : FileState::Damaged;
}

}  // namespace

SettingsStore* SettingsStore::getInstance() {
  return InstanceSlot<SettingsStore>::get([] {
    return new SettingsStore(FileUtils::getInstance()->getWritablePath() + std::string(kFileName));
  });
}

void SettingsStore::destroyInstance() {
  SettingsStore* store = InstanceSlot<SettingsStore>::peek();
  if (store && store->dirty_) store->flush();
  InstanceSlot<SettingsStore>::reset();
}

SettingsStore::SettingsStore(std::string filePath) : filePath_(std::move(filePath)) {
  load();
}

void SettingsStore::load() {
  // Saves cut short by a crash leave their temporary files; none is ever read.
  for (const std::string& path : {filePath_, backupPath()}) {
    FileUtils::getInstance()->removeTemporaries(path);
  }
  std::string problem;
  FileState main = readStoreFile(filePath_, values_, problem);
  if (main == FileState::Intact) {
    fileIntact_ = true;
    return;
  }
  if (main == FileState::Damaged) setAside(filePath_, problem);

  FileState backup = readStoreFile(backupPath(), values_, problem);
  if (backup == FileState::Intact) {
    logWarning(kLog, "read the settings from the backup " + backupPath());
    return;
  }
  if (backup == FileState::Damaged) setAside(backupPath(), problem);
  values_.clear();
}

bool SettingsStore::keepDamagedCopy(const std::string& problem) const {
  FileUtils* files = FileUtils::getInstance();
  std::string bytes;
  const std::string target = damagedFileName(filePath_);
  if (!files->readFile(filePath_, bytes, kMaxFileBytes) ||
      !files->writeFileAtomically(target, bytes)) {
    logError(kLog,
             filePath_ + " holds unusable values (" + problem + ") and could not be copied aside");
    return false;
  }
  logError(kLog, filePath_ + " holds unusable values (" + problem + "); mended, a copy kept as " +
                     target);
  return true;
}

void SettingsStore::setAside(const std::string& path, const std::string& problem) const {
  std::string failure;
  if (const std::optional<std::string> target = setAsideDamaged(path, failure)) {
    logError(kLog, path + " is damaged (" + problem + "); kept as " + *target);
  } else {
    logError(kLog, path + " is damaged (" + problem + ") and could not be set aside: " + failure);
  }
}

// The current file becomes the backup before it is replaced. A hard link makes that one atomic
// rename with no copy; where links are not allowed the bytes are copied instead.
void SettingsStore::keepBackup() const {
  FileUtils* files = FileUtils::getInstance();
  if (!fileIntact_ || !files->isFileExist(filePath_)) return;
  if (files->replaceWithLink(filePath_, backupPath())) return;
  std::string current;
  if (!files->readFile(filePath_, current, kMaxFileBytes) ||
      !files->writeFileAtomically(backupPath(), current)) {
    logWarning(kLog, "could not refresh the backup " + backupPath());
  }
}

bool SettingsStore::getBool(const std::string& key, bool defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  if (found->second == "true") return true;
  if (found->second == "false") return false;
  return defaultValue;
}

int SettingsStore::getInt(const std::string& key, int defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::string& text = found->second;
  int value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size()) return defaultValue;
  return value;
}

std::string SettingsStore::getString(const std::string& key,
                                     const std::string& defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void SettingsStore::setBool(const std::string& key, bool value) {
  setString(key, value ? "true" : "false");
}

void SettingsStore::setInt(const std::string& key, int value) {
  setString(key, std::to_string(value));
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool SettingsStore::contains(const std::string& key) const {
  return values_.contains(key);
}

bool SettingsStore::flush() {
  keepBackup();
  if (!FileUtils::getInstance()->writeFileAtomically(filePath_,
                                                     SettingsFileFormat::encode(values_))) {
    if (!lastFlushFailed_) logError(kLog, "could not save the settings to " + filePath_);
    lastFlushFailed_ = true;
    return false;
  }
  if (lastFlushFailed_) logWarning(kLog, "the settings are saved to " + filePath_ + " again");
  lastFlushFailed_ = false;
  ++flushesWritten_;
  dirty_ = false;
  fileIntact_ = true;
  syncStorage();
  return true;
}

}  // namespace ov
