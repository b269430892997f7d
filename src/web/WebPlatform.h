// The web page's side of the platform: the desktop's dialogs and toasts drawn in the game, with
// links opened in a new tab of the browser. A page is left through the browser, so the quit
// question is never asked.
#pragma once

#include "desktop/DesktopPlatform.h"

class WebPlatform : public DesktopPlatform {
 public:
  // Makes a web side the platform's.
  static void install();

  void openWebUrl(const std::string& url) override;
  void showExitView() override;
};
