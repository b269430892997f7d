// The web page's side of the platform: the dialogs and toasts it shares with the desktop, with
// links opened in a new tab of the browser. A page is left through the browser, so the quit
// question is never asked.
#pragma once

#include "host/HostPlatform.h"

class WebPlatform : public HostPlatform {
 public:
  // Makes a web side the platform's.
  static void install();

  void openWebUrl(const std::string& url) override;
  void showExitView() override;
};
