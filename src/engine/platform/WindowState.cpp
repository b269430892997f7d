// One line: "x y width height fullscreen". Sizes must be sensible, or the line is not ours. The
// file lives in the data folder and goes through the store's file operations: a FIFO or a
// folder at its name is never waited on, and a save makes a new file renamed into place, so a
// link at its name is replaced, never followed.
#include "engine/platform/WindowState.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace ov {
namespace {

constexpr std::string_view kLog = "window";
constexpr int kMinSide = 64;
constexpr int kMaxSide = 32768;
// A state is one short line; anything longer is not ours.
constexpr std::size_t kMaxFileBytes = 256;

}  // namespace

std::optional<WindowState> WindowState::load(const std::string& path) {
  std::string text;
  if (!FileUtils::getInstance()->isFileExist(path)) return std::nullopt;
  if (!FileUtils::getInstance()->readFile(path, text, kMaxFileBytes)) {
    logWarning(kLog, "ignored the window state in " + path + ": it cannot be read");
    return std::nullopt;
  }
  std::istringstream words(text.substr(0, text.find('\n')));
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
  std::ostringstream line;
  line << x << ' ' << y << ' ' << width << ' ' << height << ' ' << (fullscreen ? 1 : 0) << '\n';
  if (!FileUtils::getInstance()->writeFileAtomically(path, line.str())) {
    logWarning(kLog, "cannot save the window state to " + path);
    return false;
  }
  return true;
}

}  // namespace ov
