#include "engine/storage/TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace ov {

TemporaryFolder::TemporaryFolder(const std::string& stem) {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / (stem + "-XXXXXX")).string();
  if (!error && ::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

}  // namespace ov
