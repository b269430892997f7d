// The desktop side of the platform: the features a desktop player expects, drawn in the game
// (toasts, the dialogs, the quit confirmation) or handed to the system (links go to the browser).
// The rating and share prompts hand the player's choice to their caller. Ads, reward videos and
// purchases have no desktop side: their callers take the fallbacks. The desktop program installs
// it at launch.
#pragma once

#include "platform/PlatformSide.h"

class DesktopPlatform : public PlatformSide {
 public:
  // Makes a desktop side the platform's.
  static void install();

  std::optional<std::string> getAppVersion() override;
  void showCommentDialog(const std::string& info, const std::function<void()>& onRate) override;
  void showShareDialog(const std::string& info, const std::string& url,
                       const std::function<void()>& onShare) override;
  // A forced update leaves no way to decline; a message without a link only needs reading.
  void showWebDialog(const std::string& message, const std::string& url, bool force) override;
  void showTipsDialog(const std::string& message) override;
  void showToast(const std::string& text) override;
  void openWebUrl(const std::string& url) override;
  void showExitView() override;
};
