// Entries are looked at without following links: a link planted in the folder is removed as a
// link, and what it points to is never counted or touched.
#include "ops/AdPictureFolder.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "ops/WQConfigUtils.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

void AdPictureFolder::keepOnly(const std::vector<std::string>& urls) {
  std::unordered_set<std::string> wanted;
  for (const std::string& url : urls) wanted.insert(WQConfigUtils::adImgName(url));
  std::error_code error;
  std::vector<fs::path> unwanted;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(WQConfigUtils::getAdImgFolder(), error)) {
    const fs::file_status status = entry.symlink_status(error);
    if (error || fs::is_directory(status)) continue;
    if (wanted.count(entry.path().filename().string()) == 0) unwanted.push_back(entry.path());
  }
  for (const fs::path& path : unwanted) fs::remove(path, error);
}

bool AdPictureFolder::hasRoomFor(std::uintmax_t bytes) {
  std::uintmax_t held = 0;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(WQConfigUtils::getAdImgFolder(), error)) {
    if (!fs::is_regular_file(entry.symlink_status(error))) continue;
    const std::uintmax_t size = entry.file_size(error);
    if (!error) held += size;
  }
  return bytes <= kMaxBytes && held <= kMaxBytes - bytes;
}
