// A file already at the path is looked at without following a link, so a link planted under a
// screenshot's name never leads the write elsewhere.
#include "engine/platform/ScriptScreenshot.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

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
  return true;
}

std::string ScriptScreenshot::pathIn(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool ScriptScreenshot::mayWrite(const std::string& path, std::string& problem) {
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
