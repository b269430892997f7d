// The game's side of the application lifecycle: the launch sequence, and what happens when the
// window goes to the background (loses the focus or is minimised) and comes back.
#pragma once

#include <string>

#include "engine/platform/ApplicationDelegate.h"

class AppDelegate : public ov::ApplicationDelegate {
 public:
  static constexpr float kDesignWidth = 1136.0f;
  static constexpr float kDesignHeight = 640.0f;
  static constexpr double kFrameInterval = 1.0 / 60.0;

  // configServer: the configuration server's URL (scheme and host); empty, no configuration is
  // asked for.
  explicit AppDelegate(std::string configServer = {});

  // 8 bits each of red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer, no
  // multisampling.
  ov::ContextAttributes contextAttributes() const override;

  // Sets up the director (no statistics, 60 frames a second, 1136 x 640 exact fit), hands the
  // configuration manager its document's URL and runs the start-up screen. Always true.
  bool applicationDidFinishLaunching() override;
  // Pauses the engine, the music and the effects, then saves the game data.
  void applicationDidEnterBackground() override;
  // Resumes the engine; the music and the effects only when the game's audio switch is on.
  void applicationWillEnterForeground() override;
  // A desktop window can be closed without going to the background first: saves as the
  // background does, then stops the configuration manager and the HTTP client before the
  // director they post to goes away.
  void applicationWillTerminate() override;

 private:
  std::string configServer_;
};
