// What the desktop and the web page answer alike to the platform calls: the features a player
// expects from a program of their own, drawn in the game (toasts, the dialogs) where a phone's
// system would draw them. The rating and share prompts hand the player's choice to their caller.
// Ads, reward videos and purchases have no answer here: their callers take the fallbacks. How a
// link opens and whether the game asks before it quits are each program's own.
#pragma once

#include "platform/PlatformSide.h"

class HostPlatform : public PlatformSide {
 public:
  std::optional<std::string> getAppVersion() override;
  void showCommentDialog(const std::string& info, const std::function<void()>& onRate) override;
  void showShareDialog(const std::string& info, const std::string& url,
                       const std::function<void()>& onShare) override;
  // A forced update leaves no way to decline; a message without a link only needs reading.
  void showWebDialog(const std::string& message, const std::string& url, bool force) override;
  void showTipsDialog(const std::string& message) override;
  void showToast(const std::string& text) override;
  void openWebUrl(const std::string& url) override = 0;
  void showExitView() override = 0;
};
