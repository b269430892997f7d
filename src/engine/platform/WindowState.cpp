// One line: "x y width height fullscreen". Sizes must be sensible, or the line is not ours.
#include "engine/platform/WindowState.h"

#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "window";
constexpr int kMinSide = 64;
constexpr int kMaxSide = 32768;

}  // namespace

std::optional<WindowState> WindowState::load(const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::string line;
  std::getline(file, line);
  std::istringstream words(line);
  WindowState state;
  int fullscreen = 0;
  std::string rest;
  if (!(words >> state.x >> state.y >> state.width >> state.height >> fullscreen) ||
      (words >> rest) || state.width < kMinSide || state.height < kMinSide ||
      state.width > kMaxSide || state.height > kMaxSide || (fullscreen != 0 && fullscreen != 1)) {
    logWarning(kLog, "ignored the window state in " + path + ": not a state of ours");
    return std::nullopt;
  }
  state.fullscreen = fullscreen == 1;
  return state;
}

bool WindowState::save(const std::string& path) const {
  std::ofstream file(path, std::ios::trunc);
  file << x << ' ' << y << ' ' << width << ' ' << height << ' ' << (fullscreen ? 1 : 0) << '\n';
  file.close();
  if (!file) {
    logWarning(kLog, "cannot save the window state to " + path);
    return false;
  }
  return true;
}

}  // namespace ov
