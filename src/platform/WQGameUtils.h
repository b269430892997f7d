// The gold grants that follow a reward: a watched video, a rating or share reward, a bought
// gold pack. Each grants the gold through the game data (notified and saved at once, so a stop
// afterwards loses nothing) and shows a toast.
#pragma once

#include <array>

class WQGameUtils {
 public:
  static constexpr int kVideoAdReward = 100;
  // Gold of packs 0-5, in the order of the store's exchange tab.
  static constexpr std::array<int, 6> kGoldPackAmounts = {1000, 2500, 7000, 17000, 40000, 160000};

  WQGameUtils() = delete;

  // A reward video was watched: kVideoAdReward gold and the "view_ad_reward" toast.
  static void receiveVideoAdReward();
  // A rating or share reward: gold and the "add_money_info" toast. The launch installs this as
  // the configuration manager's reward callback.
  static void receiveExtraReward(int gold);
  // A gold pack was paid for: its gold and the "add_money_info" toast. Any other pack does
  // nothing.
  static void purchaseItemSuccess(int pack);
};
