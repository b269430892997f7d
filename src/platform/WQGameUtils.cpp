// The reward gold grants.
#include "platform/WQGameUtils.h"

#include "data/GameData.h"
#include "lib/text/WQTextManager.h"
#include "platform/ToastText.h"
#include "platform/WQPlatformHandler.h"

namespace {

// Adds the gold to the game data and then shows the same amount in a toast; the three public
// entries all end here. The grant comes first, so it does not depend on a side being there to show
// the toast.
void grant(int gold, const char* toastKey) {
  GameData::getInstance()->grantGold(gold);
  WQPlatformHandler::showToast(
      ToastText::make(WQTextManager::getInstance()->getStringByName(toastKey), gold));
}

}  // namespace

void WQGameUtils::receiveVideoAdReward() {
  grant(kVideoAdReward, "view_ad_reward");
}

void WQGameUtils::receiveExtraReward(int gold) {
  grant(gold, "add_money_info");
}

void WQGameUtils::purchaseItemSuccess(int pack) {
  // Keeps the array index in range: pack 2 grants 7000, while -1 and 6 return with neither gold
  // nor toast.
  if (pack < 0 || pack >= static_cast<int>(kGoldPackAmounts.size())) return;
  grant(kGoldPackAmounts[static_cast<std::size_t>(pack)], "add_money_info");
}
