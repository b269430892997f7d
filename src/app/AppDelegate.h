// The game's side of the application lifecycle: what happens at launch and when the window
// goes to the background and comes back.
#pragma once

#include "engine/platform/ApplicationDelegate.h"

class AppDelegate : public ov::ApplicationDelegate {
 public:
  // Sets the design resolution (1136 x 640, exact fit) and the 1/60 s frame interval, and runs
  // the first scene.
  bool applicationDidFinishLaunching() override;
  // Pauses the engine while the window is away.
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
