// What the game supplies to the desktop program: its launch and the two lifecycle moments.
#pragma once

#include <cstdint>

#include "engine/platform/ContextAttributes.h"

namespace ov {

class ApplicationDelegate {
 public:
  virtual ~ApplicationDelegate() = default;
  // Asked before the window exists: what the drawing surface should offer.
  virtual ContextAttributes contextAttributes() const { return {}; }
  // Called before the launch with the seed the session's random draws start from (the command
  // line's, or the one a played script was recorded with).
  virtual void seedRandom(std::uint32_t /*seed*/) {}
  // Called once the window and the director exist: set the design resolution and frame
  // interval, run the first scene. False ends the program with a failure.
  virtual bool applicationDidFinishLaunching() = 0;
  // The window lost focus or was minimised.
  virtual void applicationDidEnterBackground() = 0;
  // The window is back in front.
  virtual void applicationWillEnterForeground() = 0;
  // The loop has ended (window closed, director ended, frame count reached); the director and
  // its task queue still exist, so whatever posts to them can be shut down here.
  virtual void applicationWillTerminate() {}
};

}  // namespace ov
