// How the application loop runs: the window and the automation the program asked for. The
// program fills these from its own command line.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/RendererChoice.h"

namespace ov {

struct LaunchOptions {
  // The seed a session starts from unless told otherwise: the random source's own start, so an
  // unseeded session plays as it always did.
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  bool headless = false;              // offscreen window, software drawing, silent audio
  int frames = 0;                     // frames to run before quitting; 0 runs until closed
  std::string screenshot;             // PNG written after the last frame
  std::string script;                 // input script played in game time
  std::string screenshotFolder;       // where the script's screenshots go; empty: current folder
  std::string record;                 // input script written with everything the session was given
  std::uint32_t seed = kDefaultSeed;  // handed to the delegate before launch (a script's wins)
  bool stats = false;                 // print draw calls and quads every 60 frames
  bool fullscreen = false;            // start in fullscreen
  RendererChoice renderer = RendererChoice::Auto;  // which drawing device a window uses
};

}  // namespace ov
