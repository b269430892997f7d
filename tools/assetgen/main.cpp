// assetgen: writes every resource of the game into the folder given with --out, running each
// registered generation step in turn.
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/StepRegistry.h"
#include "core/Text.h"

int main(int argc, char** argv) {
  const char* out = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  }
  if (out == nullptr) {
    std::fprintf(stderr, "usage: assetgen --out DIR\n");
    return 2;
  }
  const std::filesystem::path outDir(out);
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out, ec.message().c_str());
    return 1;
  }
  for (const assetgen::Step& step : assetgen::registeredSteps()) {
    if (!step.run(outDir)) {
      std::fprintf(stderr, "assetgen: step %s failed\n", step.name.c_str());
      return 1;
    }
  }
  if (!assetgen::allFontsLoaded()) {
    std::fprintf(stderr, "assetgen: a font could not be loaded; pictures would lack their text\n");
    return 1;
  }
  return 0;
}
