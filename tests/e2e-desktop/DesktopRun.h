// The desktop program run as a child process with a scratch folder of its own: its exit code,
// what it printed, and the pictures it saved.
#pragma once

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/PixelFile.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace desktoptest {

using ovtest::SurfacePtr;

class DesktopRun {
 public:
  // Runs the program (or another one, when program is given) with the arguments; the exit
  // code, or -1 when it did not start or exit normally.
  int run(std::vector<std::string> args, const std::string& program = OREVAULT_EXECUTABLE) {
    return spinetest::runProgram(std::move(args), path("stderr.txt"), path("stdout.txt"), program);
  }

  std::string path(const std::string& name) const { return folder_.path() + name; }
  std::string stdoutText() const { return read(path("stdout.txt")); }
  std::string stderrText() const { return read(path("stderr.txt")); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name)) << text;
  }
  static std::string read(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The picture as ARGB8888 pixels; null when it cannot be read.
  static SurfacePtr load(const std::string& file) { return ovtest::loadPixels(file); }
  // How many pixels of the window rectangle (x, y from the top left) differ between pictures.
  static int differingPixels(const SDL_Surface* a, const SDL_Surface* b, SDL_Rect area) {
    int differing = 0;
    for (int y = area.y; y < area.y + area.h; ++y) {
      for (int x = area.x; x < area.x + area.w; ++x) {
        const auto pixel = [x, y](const SDL_Surface* s) {
          return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
        };
        differing += pixel(a) != pixel(b) ? 1 : 0;
      }
    }
    return differing;
  }

 private:
  ovtest::ScratchFolder folder_;
};

// The keys that lead from the start to the first level of a mode (0 single, 1 co-op, 2
// contest) and past its teaching, as script lines; the level runs from about 26 s on.
inline std::string keysToTheFirstLevel(int mode) {
  // Each screen starts with its main button highlighted: Play, one player, the current map and
  // the newest open level (on fresh progress the first).
  std::string script = "at 3.5 key enter\n";
  if (mode >= 1) script += "at 4.7 key right\n";
  if (mode == 2) script += "at 4.8 key right\n";
  script +=
      "at 4.9 key enter\n"
      "at 6.2 key enter\n"
      "at 8.0 key enter\n";
  // Each Enter shows the next step of the teaching (there is one in the first level only).
  for (int step = 0; step < 30; ++step) {
    script += "at " + std::to_string(10.0 + 0.4 * step) + " key enter\n";
  }
  return script;
}

}  // namespace desktoptest
