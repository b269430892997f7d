// Plain file output with one place that reports failures.
#include "core/TextFile.h"

#include <cstdio>
#include <fstream>

namespace assetgen {

bool writeTextFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace assetgen
