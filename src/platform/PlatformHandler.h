// The game's bridge to the platform: rating in the store, gold-pack purchases, interstitials and
// reward videos, the distribution channel and the channel's menu-button switches. Calls go to
// the Java side on a device; ads and purchases have no desktop side, so there they take their
// fallbacks. Main thread only.
#pragma once

#include <string>

#include "data/WQGameData.h"

class PlatformHandler {
 public:
  // The channel reported when the platform does not answer.
  static constexpr const char* kFallbackChannelId = "kestrun";
  static constexpr const char* kMachineId = WQGameData::kDefaultMachineId;
  static constexpr const char* kPlayerName = WQGameData::kDefaultPlayerName;
  // Shown when no reward video could be played.
  static constexpr const char* kRewardAdFailedToast = "获取广告失败，无法获取奖励，请稍后再试!";

  PlatformHandler() = delete;

  // Opens the app's page in the store.
  static void rateAppInStore();
  // Hands gold pack 0-5 to the platform's payment; the grant arrives later through the
  // purchase entry point.
  static void purchaseItemByIndex(int pack);
  // Whether the store offers the gold-pack tab; false when unanswered.
  static bool isShowStore();
  // The distribution channel; kFallbackChannelId when unanswered or null.
  static std::string getChannelId();
  // Preloads and shows interstitials of the channel's ad presentation type.
  static void loadInterstitial();
  // True when an interstitial was shown; false when unanswered.
  static bool showInterstitial();
  // Preloads and plays a reward video. A video that cannot play shows kRewardAdFailedToast; a
  // watched one pays through the reward entry point.
  static void loadRewardAd();
  static void showRewardAd();

  // The channel's menu-button switches.
  static bool isShowMoreGameBtn();
  static bool isShowCommentBtn();
  static bool isShowShareBtn();
  // Only where a Java side can play reward videos: without one the button could only fail.
  static bool isShowFreeGoldBtn();
  // Opens the channel's more-games page.
  static void showMoreGame();

  // The device identifier stored with the game data.
  static std::string getMachineId();
  // The player name stored with the game data.
  static std::string getPlayerName();
};
