// Where the window was and how big, and whether it was fullscreen: kept in a small text file of
// the writable folder so the next run opens the window as the player left it.
#pragma once

#include <optional>
#include <string>

namespace ov {

struct WindowState {
  int x = 0;
  int y = 0;
  int width = 0;  // window coordinates, as it was when last not fullscreen
  int height = 0;
  bool fullscreen = false;

  // The file's name in the writable folder.
  static constexpr const char* kFileName = "window.state";

  // The state in the file; none when it is missing or not a state this class wrote (then the
  // window opens at its default place).
  static std::optional<WindowState> load(const std::string& path);
  // Replaces the file; false, logged, when it cannot be written.
  bool save(const std::string& path) const;
};

}  // namespace ov
