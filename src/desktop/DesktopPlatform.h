// The desktop side of the platform: the answers it shares with the web page, with links handed
// to the system's browser and a confirmation before the game quits. The desktop program
// installs it at launch.
#pragma once

#include "host/HostPlatform.h"

class DesktopPlatform : public HostPlatform {
 public:
  // Makes a desktop side the platform's.
  static void install();

  void openWebUrl(const std::string& url) override;
  void showExitView() override;
};
