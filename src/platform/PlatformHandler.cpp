// The game's bridge calls with their fallbacks, and the switches that stay on the native side.
// Both identities stay native too: the platform offers no per-device values to the game.
#include "platform/PlatformHandler.h"

#include "ops/WQChannelData.h"
#include "platform/PlatformSides.h"
#include "platform/WQPlatformHandler.h"
#include "platform/java/JavaVmRegistry.h"

void PlatformHandler::rateAppInStore() {
  PlatformSides::current()->rateAppInStore();
}

void PlatformHandler::purchaseItemByIndex(int pack) {
  PlatformSides::current()->purchaseItemByIndex(pack);
}

bool PlatformHandler::isShowStore() {
  return PlatformSides::current()->isShowStore().value_or(false);
}

std::string PlatformHandler::getChannelId() {
  return PlatformSides::current()->getChannelId().value_or(kFallbackChannelId);
}

void PlatformHandler::loadInterstitial() {
  PlatformSides::current()->loadInterstitial(
      static_cast<int>(WQChannelData::getInstance()->getAdShowType()));
}

bool PlatformHandler::showInterstitial() {
  return PlatformSides::current()
      ->showInterstitial(static_cast<int>(WQChannelData::getInstance()->getAdShowType()))
      .value_or(false);
}

void PlatformHandler::loadRewardAd() {
  PlatformSides::current()->loadRewardAd();
}

void PlatformHandler::showRewardAd() {
  if (!PlatformSides::current()->showRewardAd().value_or(false)) {
    WQPlatformHandler::showToast(kRewardAdFailedToast);
  }
}

bool PlatformHandler::isShowMoreGameBtn() {
  return WQChannelData::getInstance()->getIsShowMoreGameBtn();
}

bool PlatformHandler::isShowCommentBtn() {
  return WQChannelData::getInstance()->getIsShowCommentBtn();
}

bool PlatformHandler::isShowShareBtn() {
  return WQChannelData::getInstance()->getIsShowShareBtn();
}

bool PlatformHandler::isShowFreeGoldBtn() {
  return JavaVmRegistry::hasVm() && WQChannelData::getInstance()->getIsShowFreeGoldBtn();
}

void PlatformHandler::showMoreGame() {
  WQPlatformHandler::openWebUrl(WQChannelData::getInstance()->getMoreGameUrl());
}

std::string PlatformHandler::getMachineId() {
  return kMachineId;
}

std::string PlatformHandler::getPlayerName() {
  return kPlayerName;
}
