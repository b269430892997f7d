// What the operations layer asks of the platform bridge: the channel and version queries, the
// prompts and the browser. The launch installs hooks that reach the bridge; until then, and for
// every hook left empty, the bridge's own fallbacks apply (channel "kestrun", version "1.0.0",
// the dialogs and the browser do nothing).
#pragma once

#include <functional>
#include <string>

class WQConfigPlatform {
 public:
  struct Hooks {
    std::function<std::string()> getChannelId;
    std::function<std::string()> getAppVersion;
    std::function<void(const std::string& info)> showCommentDialog;
    std::function<void(const std::string& info, const std::string& url)> showShareDialog;
    std::function<void(const std::string& message, const std::string& url, bool force)>
        showWebDialog;
    std::function<void(const std::string& text)> simpleShareGame;
    std::function<void(const std::string& url)> openWebUrl;
  };

  // Replaces every hook; an empty Hooks{} brings the fallbacks back.
  static void install(Hooks hooks);

  // Each passes its arguments to the installed hook, or takes the fallback named above.
  static std::string getChannelId();
  static std::string getAppVersion();
  static void showCommentDialog(const std::string& info);
  static void showShareDialog(const std::string& info, const std::string& url);
  // A link that is not http or https is dropped; the message is still shown.
  static void showWebDialog(const std::string& message, const std::string& url, bool force);
  static void simpleShareGame(const std::string& text);
  // Opens url in the browser only when it is an http or https link.
  static void openWebUrl(const std::string& url);
};
