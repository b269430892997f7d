// File utilities on POSIX calls: search paths, the writable folder, and writes that a crash
// cannot leave half done.
#include "engine/storage/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/base/AppIdentity.h"
#include "engine/base/InstanceSlot.h"
#include "engine/base/Log.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "files";
// Temporary files are "<target>.tmp-" and six letters or digits, as mkostemp makes them.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;
// Bounds the retries in replaceWithLink when a random temporary name is already taken.
constexpr int kLinkAttempts = 16;

char randomNameCharacter() {
  static constexpr std::string_view kCharacters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // One generator per thread, seeded on that thread's first call, so no lock is needed.
  thread_local std::mt19937 random{std::random_device{}()};
  return kCharacters[std::uniform_int_distribution<std::size_t>(0, kCharacters.size() - 1)(random)];
}

// An empty path stays empty: a slash added to it would turn "not set" into the root folder.
std::string withTrailingSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path.push_back('/');
  return path;
}

// An unset variable and an empty one look the same to callers, which test only for empty.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string homeDirectory() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
}

// The first usable source wins: the application's variable, an absolute XDG_DATA_HOME, then the
// home folder. With only HOME=/home/u set, the result is /home/u/.local/share/ plus the program
// name and a slash. Without a home it falls back to a folder under the current one, so the result
// is never empty.
std::string defaultWritablePath() {
  std::string fromEnvironment = environment(app::kDataDirVariable);
  if (!fromEnvironment.empty()) return withTrailingSlash(fromEnvironment);
  // The XDG rules ask to ignore a relative XDG_DATA_HOME.
  std::string dataHome = environment("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') {
    std::string home = homeDirectory();
    if (home.empty()) return withTrailingSlash(std::string("./") + app::kProgramName);
    dataHome = withTrailingSlash(home) + ".local/share";
  }
  return withTrailingSlash(withTrailingSlash(dataHome) + app::kProgramName);
}

// Returns no trailing slash except for the root: "/a/b" gives "/a", "/a" gives "/", and a bare "a"
// gives ".", so the result can always be opened as a folder.
std::string parentFolder(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// write may take only part of the data, so each round drops what was accepted and goes on with the
// rest. A signal that interrupts the call before anything is written just repeats it.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t written = ::write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename is only durable once the folder that holds the name is on disk as well.
bool syncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  // The lambda is written inside a member function, so it may call the private constructor.
  return InstanceSlot<FileUtils>::get([] { return new FileUtils(); });
}

void FileUtils::destroyInstance() {
  InstanceSlot<FileUtils>::reset();
}

FileUtils::FileUtils() {
  std::string beside = executableDirectory();
  // executableDirectory ends with a slash, so "res/" can be appended directly; when the folder is
  // unknown, only the install folder is searched.
  if (!beside.empty()) searchPaths_.push_back(beside + "res/");
  searchPaths_.push_back(withTrailingSlash(app::kInstallResDir));
}

std::string FileUtils::executableDirectory() {
  std::array<char, 4096> buffer{};
  ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string exe(buffer.data(), static_cast<std::size_t>(length));
  return withTrailingSlash(parentFolder(exe));
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_.clear();
  for (std::string& path : paths) {
    // Empty entries are dropped, because an empty prefix would make lookups run against the
    // current folder. fullPathForFilename joins folder and name without adding a slash, so each
    // entry must end with one.
    if (!path.empty()) searchPaths_.push_back(withTrailingSlash(std::move(path)));
  }
}

void FileUtils::addSearchPathFront(const std::string& path) {
  if (path.empty()) return;
  searchPaths_.insert(searchPaths_.begin(), withTrailingSlash(path));
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return {};
  // Absolute names skip the search paths and the check for ".." parts below; they only have to
  // name a regular file.
  if (filename.front() == '/') return isFileExist(filename) ? filename : std::string();
  if (hasParentReference(filename)) return {};
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + filename;
    if (isFileExist(candidate)) return candidate;
  }
  return {};
}

bool FileUtils::isFileExist(const std::string& path) const {
  struct stat info {};
  // stat follows links, so a link to a regular file counts as one.
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileUtils::getWritablePath() const {
  // The path is worked out and its folder created on the first call, then kept until
  // setWritablePath clears it. A folder that cannot be created is logged, but the path is still
  // returned, so later writes there report their own failure.
  if (writablePath_.empty()) {
    writablePath_ = writablePathOverride_.empty() ? defaultWritablePath() : writablePathOverride_;
    if (!createDirectory(writablePath_)) {
      logError(kLog, "cannot create the data folder " + writablePath_);
    }
  }
  return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
  // Taken against the folder the game was started in: the files kept there are later found by
  // full path, which a relative one is not.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const bool relative = !path.empty() && path.front() != '/' && !error;
  // With /games as the current folder, "data/../save" becomes "/games/save/". An empty path stays
  // empty, which brings back the default.
  writablePathOverride_ = withTrailingSlash(relative ? absolute.lexically_normal().string() : path);
  writablePath_.clear();
}

bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  // Starting at 1 skips a leading slash, so no empty prefix reaches mkdir. "/a/b" makes "/a" and
  // then "/a/b"; folders that already exist keep their mode.
  std::size_t position = 1;
  while (position <= path.size()) {
    std::size_t slash = path.find('/', position);
    if (slash == std::string::npos) slash = path.size();
    std::string prefix = path.substr(0, slash);
    // The game's folders hold the player's data: only the player may look inside.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    position = slash + 1;
  }
  // EEXIST is also what mkdir reports when a plain file holds the name, so only this check tells
  // whether a folder is there.
  return isDirectoryExist(path);
}

bool FileUtils::readFile(const std::string& path, std::string& out, std::size_t maxBytes) const {
  out.clear();
  // Opening a FIFO for reading would wait for a writer; only a regular file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  // The check is made on the open descriptor, so it describes the very file that is read, even if
  // the name is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string content;
  std::array<char, 16384> chunk{};
  bool ok = true;
  while (true) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ok = false;
      break;
    }
    if (got == 0) break;
    // Tested before appending, so content never grows beyond maxBytes; a file of exactly maxBytes
    // is accepted.
    if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
      ok = false;
      break;
    }
    content.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (ok) out = std::move(content);
  return ok;
}

// The order matters: the data is written and synced before the rename, so the target name never
// points at content that is not yet on disk. The temporary file sits beside the target because
// rename cannot cross file systems.
bool FileUtils::writeFileAtomically(const std::string& path, std::string_view data) const {
  if (path.empty() || path.back() == '/') return false;
  // A fresh file of a name no one else holds: whatever stands at any other name (a FIFO, a
  // folder, a link) is never opened or followed.
  std::string temporary = path + kTemporaryMark + "XXXXXX";
  int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    logError(kLog, "cannot write " + path + ": " + std::strerror(errno));
    return false;
  }
  bool written = writeAll(fd, data) && ::fsync(fd) == 0;
  // close stands first in the expression so that the descriptor is released even when writing
  // failed.
  written = (::close(fd) == 0) && written;
  if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
    logError(kLog, "cannot write " + path + ": " + std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is already in place here, so a failed folder sync is only a warning and the
  // call still succeeds.
  if (!syncFolder(parentFolder(path))) logWarning(kLog, "cannot sync the folder of " + path);
  return true;
}

bool FileUtils::canCreateBeside(const std::string& path, std::string& problem) const {
  std::string temporary = path + kTemporaryMark + "XXXXXX";
  // Creating a real file also catches a full disk quota for files, a read-only mount or a missing
  // folder, which permission bits alone would not show.
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    problem = std::strerror(errno);
    return false;
  }
  ::close(fd);
  ::unlink(temporary.c_str());
  return true;
}

// link refuses to replace an existing name while rename does it in one step, hence the detour
// through a temporary name. Both names then share one file's content.
bool FileUtils::replaceWithLink(const std::string& existing, const std::string& target) const {
  for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
    std::string temporary = target + kTemporaryMark;
    for (std::size_t i = 0; i < kTemporaryLetters; ++i) temporary += randomNameCharacter();
    if (::link(existing.c_str(), temporary.c_str()) != 0) {
      // Only a name collision is worth another random name; other errors would come back each
      // time.
      if (errno == EEXIST) continue;
      return false;
    }
    const bool renamed = ::rename(temporary.c_str(), target.c_str()) == 0;
    // A rename between two names of one file does nothing and succeeds (the target already was
    // the link): the temporary name stays unless it is taken away here.
    ::unlink(temporary.c_str());
    return renamed;
  }
  return false;
}

void FileUtils::removeTemporaries(const std::string& path) const {
  const std::string folder = parentFolder(path);
  // For "save/a.json" the folder is "save" and the prefix "a.json.tmp-". Without a slash, npos + 1
  // wraps to 0 and the whole path is the name.
  const std::string prefix = path.substr(path.find_last_of('/') + 1) + kTemporaryMark;
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name(entry->d_name);
    // The exact length spares longer names such as "a.json.tmp-backup01".
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTemporaryLetters) continue;
    const std::string stray = folder + "/" + std::string(name);
    struct stat info {};
    if (::lstat(stray.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(stray.c_str());
  }
  ::closedir(listing);
}

bool FileUtils::removeFile(const std::string& path) const {
  // A missing file counts as removed; errno is read only when unlink has failed.
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Compares whole parts, so "a/../b" is refused while "a..b" passes.
bool hasParentReference(std::string_view name) {
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string folderOf(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  // Unlike parentFolder, this keeps the slash and gives an empty string for a bare name, so a file
  // name can be appended directly.
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

}  // namespace ov
