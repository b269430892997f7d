// The key-value settings store: typed values (bool, int, string) under string keys, kept in one
// file of the writable directory. Values may hold any bytes. flush() replaces the file atomically
// and keeps the previous good file as a backup; a damaged file found at start is set aside
// (renamed, never deleted) and the backup is read instead, so progress is never lost.
#pragma once

#include <map>
#include <string>

namespace ov {

class SettingsStore {
 public:
  // The game's store, "settings.store" in FileUtils' writable directory, loaded on first use.
  static SettingsStore* getInstance();
  // Flushes unsaved changes and destroys the game's store (tests and shutdown).
  static void destroyInstance();

  // A store backed by the given file; loads it at once (a missing file is an empty store).
  explicit SettingsStore(std::string filePath);

  // A value written by the matching setter; the default when the key is missing or holds
  // something else (a bool is "true" or "false", an int its decimal text).
  bool getBool(const std::string& key, bool defaultValue = false) const;
  int getInt(const std::string& key, int defaultValue = 0) const;
  std::string getString(const std::string& key, const std::string& defaultValue = {}) const;

  // Change the value in memory only; nothing reaches the disk before flush() (or
  // destroyInstance(), which flushes).
  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);

  // True when the key holds a value of any type.
  bool contains(const std::string& key) const;

  // Writes every value to disk. Returns false when the file could not be written; the previous
  // file is then untouched and the values stay in memory for the next flush. The first failure
  // after a good flush is logged with the path.
  bool flush();
  // Whether the last flush failed: progress is only in memory until a flush succeeds.
  bool lastFlushFailed() const { return lastFlushFailed_; }
  // How many flushes wrote the file so far.
  unsigned flushesWritten() const { return flushesWritten_; }

  // Copies the file as it is on disk to "<file>.damaged-<UTC time>" and logs the problem, for a
  // reader that found its values unusable and is about to save mended ones over them. False
  // (logged) when there is no file or the copy could not be written.
  bool keepDamagedCopy(const std::string& problem) const;

  const std::string& filePath() const { return filePath_; }
  // The previous good file, kept by flush(): the file path + ".bak".
  std::string backupPath() const { return filePath_ + ".bak"; }

 private:
  void load();
  void setAside(const std::string& path, const std::string& problem) const;
  void keepBackup() const;

  std::string filePath_;
  std::map<std::string, std::string> values_;
  bool dirty_ = false;
  bool lastFlushFailed_ = false;
  unsigned flushesWritten_ = 0;
  // Whether the file on disk is known to be whole (read intact or written by us): only such a
  // file may become the backup.
  bool fileIntact_ = false;
};

}  // namespace ov
