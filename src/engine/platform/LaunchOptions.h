// How the application loop runs: the window and the automation the program asked for. The
// program fills these from its own command line.
#pragma once

#include <string>

namespace ov {

struct LaunchOptions {
  bool headless = false;    // offscreen window, software drawing, silent audio
  int frames = 0;           // frames to run before quitting; 0 runs until closed
  std::string screenshot;   // PNG written after the last frame
  std::string script;       // input script played in game time
  bool stats = false;       // print draw calls and quads every 60 frames
  bool fullscreen = false;  // start in fullscreen
};

}  // namespace ov
