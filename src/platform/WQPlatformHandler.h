// The in-house library's bridge to the platform: dialogs, toasts, links, sharing, the exit view
// and the app version. Every call goes to the Java side on a device and to the desktop side on
// a desktop; with neither it does nothing and reports its fallback. Main thread only.
#pragma once

#include <string>

class WQPlatformHandler {
 public:
  // The version reported when the platform does not answer.
  static constexpr const char* kFallbackAppVersion = "1.0.0";

  WQPlatformHandler() = delete;

  // The app's version text; empty for a null answer, kFallbackAppVersion when unanswered.
  static std::string getAppVersion();
  // The rating prompt; nothing happens for an empty text.
  static void showCommentDialog(const std::string& info);
  // The share prompt with its link; nothing happens when either is empty.
  static void showShareDialog(const std::string& info, const std::string& url);
  // A message with a link the player may open; force leaves no way to decline. A link that is
  // not http or https is passed on empty, so only the message shows.
  static void showWebDialog(const std::string& message, const std::string& url, bool force);
  // A message with nothing to decide.
  static void showTipsDialog(const std::string& message);
  // Shares the text through the platform; nothing happens for an empty text.
  static void simpleShareGame(const std::string& text);
  // A short message over the game.
  static void showToast(const std::string& text);
  // Opens the link in the browser; links that are not http or https are refused.
  static void openWebUrl(const std::string& url);
  // Asks the player whether to quit.
  static void showExitView();

  // Leaderboards do not exist on this platform: these do nothing.
  static void initGameCenter();
  static void submitScore(int score, const std::string& board);
  static void submitScoreAndShowLB(int score, const std::string& board);
  static void showLeadboard(const std::string& board);
};
