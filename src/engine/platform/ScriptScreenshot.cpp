// A file already at the path is looked at without following a link, and the folder it goes into
// is resolved, so a link planted under a screenshot's name or among its folders never leads the
// write elsewhere. The write itself makes a new file and renames it into place, so a second
// (hard) link of an old screenshot keeps what it had.
#include "engine/platform/ScriptScreenshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::string_view kPngEnding = ".png";

bool hasHiddenPart(std::string_view name) {
  std::size_t start = 0;
  while (start < name.size()) {
    if (name[start] == '.') return true;
    const std::size_t slash = name.find('/', start);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return false;
}

// Whether the folder, every link resolved, is base or lies inside it.
bool liesInside(const std::filesystem::path& folder, const std::filesystem::path& base) {
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(folder, error);
  if (error) return false;
  const std::filesystem::path resolvedBase = std::filesystem::canonical(base, error);
  if (error) return false;
  const auto [stop, unused] =
      std::mismatch(resolvedBase.begin(), resolvedBase.end(), resolved.begin(), resolved.end());
  return stop == resolvedBase.end();
}

bool startsAsPng(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::string head(kPngSignature.size(), '\0');
  return file.read(head.data(), static_cast<std::streamsize>(head.size())) && head == kPngSignature;
}

}  // namespace

bool ScriptScreenshot::isAllowedName(std::string_view name, std::string& error) {
  if (name.starts_with('/')) {
    error = "screenshot '" + std::string(name) +
            "' is an absolute path; a script names screenshots inside the screenshot folder";
    return false;
  }
  if (hasParentReference(name)) {
    error = "screenshot '" + std::string(name) + "' leads out of the screenshot folder with '..'";
    return false;
  }
  if (!name.ends_with(kPngEnding) || hasHiddenPart(name)) {
    error = "screenshot '" + std::string(name) +
            "' is no PNG name (a name ending in .png, no part starting with a dot)";
    return false;
  }
  return true;
}

std::string ScriptScreenshot::pathIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool ScriptScreenshot::mayWrite(const std::string& folder, const std::string& path,
                                std::string& problem) {
  const std::filesystem::path target(path);
  if (!liesInside(target.has_parent_path() ? target.parent_path() : ".",
                  folder.empty() ? "." : folder)) {
    problem = "its folder is missing or leads out of the screenshot folder";
    return false;
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return true;
    problem = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    problem = "something that is no plain file stands there";
    return false;
  }
  if (!startsAsPng(path)) {
    problem = "a file that is no PNG stands there and is kept";
    return false;
  }
  return true;
}

}  // namespace ov
