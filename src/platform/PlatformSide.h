// The game's calls to its host, one typed method each. A side answers the calls it can; every
// method's default is "no answer" (nothing happens, an empty optional), and the caller then takes
// its fallback. The Java side answers through its call table, the desktop side natively.
#pragma once

#include <functional>
#include <optional>
#include <string>

class PlatformSide {
 public:
  virtual ~PlatformSide() = default;

  // The app's version; empty when the host knows none.
  virtual std::optional<std::string> getAppVersion() { return std::nullopt; }
  // The rating prompt. A side that draws it itself calls onRate when the player chooses to rate;
  // the Java side reports that through its own entry point instead.
  virtual void showCommentDialog(const std::string& /*info*/,
                                 const std::function<void()>& /*onRate*/) {}
  // The share prompt for a link; onShare as onRate above, when the player chooses to share.
  virtual void showShareDialog(const std::string& /*info*/, const std::string& /*url*/,
                               const std::function<void()>& /*onShare*/) {}
  // A message with a web link (none when the link is empty); force leaves no way to decline.
  virtual void showWebDialog(const std::string& /*message*/, const std::string& /*url*/,
                             bool /*force*/) {}
  virtual void showTipsDialog(const std::string& /*message*/) {}
  virtual void simpleShareGame(const std::string& /*text*/) {}
  virtual void showToast(const std::string& /*text*/) {}
  // Opens a web link (the caller checked that it is one).
  virtual void openWebUrl(const std::string& /*url*/) {}
  // Asks the player whether to quit; the side ends the game itself when they do.
  virtual void showExitView() {}

  virtual void rateAppInStore() {}
  // Hands gold pack 0-5 to the payment; the grant arrives later through an entry point.
  virtual void purchaseItemByIndex(int /*pack*/) {}
  virtual std::optional<bool> isShowStore() { return std::nullopt; }
  // The distribution channel; no answer also when the host knows none.
  virtual std::optional<std::string> getChannelId() { return std::nullopt; }
  // Preloads and shows interstitials of an ad presentation type.
  virtual void loadInterstitial(int /*adShowType*/) {}
  virtual std::optional<bool> showInterstitial(int /*adShowType*/) { return std::nullopt; }
  virtual void loadRewardAd() {}
  // True when a video started; a watched one pays through an entry point.
  virtual std::optional<bool> showRewardAd() { return std::nullopt; }
};
