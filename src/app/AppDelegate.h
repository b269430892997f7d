// The game's side of the application lifecycle: the launch sequence, and what happens when the
// window goes to the background (loses the focus or is minimised) and comes back.
#pragma once

#include <string>

#include "engine/base/AppIdentity.h"
#include "engine/platform/ApplicationDelegate.h"

class AppDelegate : public ov::ApplicationDelegate {
 public:
  // The design size is the one the build gives the engine (OV_APP_DESIGN_* in CMakeLists.txt).
  static constexpr float kDesignWidth = ov::app::kDesignSize.width;
  static constexpr float kDesignHeight = ov::app::kDesignSize.height;
  static constexpr double kFrameInterval = 1.0 / 60.0;

  // configServer: the configuration server's URL (scheme and host); empty, no configuration is
  // asked for.
  explicit AppDelegate(std::string configServer = {});

  // 8 bits each of red, green, blue and alpha, a 24-bit depth and an 8-bit stencil buffer, no
  // multisampling.
  ov::ContextAttributes contextAttributes() const override;

  // Makes the services, sets up the director (no statistics, 60 frames a second, the design size in
  // exact fit), hands the configuration manager its document's URL and runs the start-up screen.
  // Always true.
  bool applicationDidFinishLaunching() override;
  // Pauses the engine, the music and the effects, then saves the game data.
  void applicationDidEnterBackground() override;
  // Resumes the engine; the music and the effects only when the game's audio switch is on.
  void applicationWillEnterForeground() override;
  // A desktop window can be closed without going to the background first: saves as the
  // background does, then destroys the services in the reverse order of their making.
  void applicationWillTerminate() override;

 private:
  std::string configServer_;
};
