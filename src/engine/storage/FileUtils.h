// File utilities: where resources are found, where the game may write, and the small file
// operations the game needs. Paths are UTF-8; folders returned here end with '/'.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

class FileUtils {
 public:
  static FileUtils* getInstance();
  static void destroyInstance();

  // Resource search paths, tried in order. By default: the "res/" folder beside the executable,
  // then the install prefix's "share/<program>/res/". The program may put its own first.
  // A path without a trailing '/' gets one.
  void setSearchPaths(std::vector<std::string> paths);
  void addSearchPathFront(const std::string& path);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }

  // The full path of a resource name (an absolute path is returned as is when it exists);
  // empty when no search path holds it. A relative name with a ".." part is refused (empty), so
  // no name reaches outside the resource folders.
  std::string fullPathForFilename(const std::string& filename) const;

  // True for an existing regular file (isFileExist) or folder (isDirectoryExist).
  bool isFileExist(const std::string& path) const;
  bool isDirectoryExist(const std::string& path) const;

  // $XDG_DATA_HOME/<program>/ (by default ~/.local/share/<program>/), created on first use;
  // the application's data folder variable or setWritablePath override it, setWritablePath
  // winning.
  std::string getWritablePath() const;
  // A relative path is taken against the current folder at the time of the call.
  void setWritablePath(const std::string& path);

  // Creates the folder and its parents, readable by the user alone; true when it exists
  // afterwards.
  bool createDirectory(const std::string& path) const;

  // Reads a whole regular file; false when it is none (a FIFO is never waited on), cannot be
  // read or is longer than maxBytes (out is then empty).
  bool readFile(const std::string& path, std::string& out,
                std::size_t maxBytes = std::numeric_limits<std::size_t>::max()) const;

  // Writes a new temporary file of a unique name beside the target ("<target>.tmp-" and six
  // letters), fsyncs it and renames it over the target, so a reader sees the old or the new
  // content, never a part; the folder is fsynced too, so the rename survives a power cut.
  // Nothing already in the folder is opened or followed. False (target untouched) on failure.
  bool writeFileAtomically(const std::string& path, std::string_view data) const;

  // Whether a save of path could be made now: a new file of a unique temporary name beside it is
  // created exclusively, as writeFileAtomically creates one, and removed again. Nothing at path
  // or any other name is opened or followed. False with the reason in problem.
  bool canCreateBeside(const std::string& path, std::string& problem) const;

  // Makes target a second name of the existing file in one rename, through a temporary link of
  // a unique name; false (target untouched) when the folder allows no links.
  bool replaceWithLink(const std::string& existing, const std::string& target) const;

  // Removes the temporary files a write to path left behind when it was cut short (only regular
  // files of that naming).
  void removeTemporaries(const std::string& path) const;

  // True when the file is gone afterwards (also when it never existed).
  bool removeFile(const std::string& path) const;

  // The folder of the running executable, from /proc/self/exe; empty when unknown.
  static std::string executableDirectory();

 private:
  FileUtils();

  std::vector<std::string> searchPaths_;
  std::string writablePathOverride_;
  mutable std::string writablePath_;
};

// The folder part of a resource name, with its trailing '/' ("fonts/a.fnt" -> "fonts/"); empty
// for a bare name. Files named inside a resource (sheet pictures, font pages) sit beside it.
std::string folderOf(const std::string& name);

// Whether one of the name's '/'-separated parts is "..", which leads out of the folder it is
// meant to stay in.
bool hasParentReference(std::string_view name);

}  // namespace ov
