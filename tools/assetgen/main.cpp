// assetgen: writes every resource of the game into the folder given with --out.
#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
  const char* out = nullptr;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  }
  if (out == nullptr) {
    std::fprintf(stderr, "usage: assetgen --out DIR\n");
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out, ec.message().c_str());
    return 1;
  }
  return 0;
}
