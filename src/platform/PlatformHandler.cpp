// The game's bridge calls with their fallbacks, and the switches that stay on the native side.
// Both identities stay native too: the platform offers no per-device values to the game.
#include "platform/PlatformHandler.h"

#include "ops/WQChannelData.h"
#include "platform/PlatformBridge.h"
#include "platform/WQPlatformHandler.h"
#include "platform/java/JavaVmRegistry.h"

// Turns the game's requests into bridge calls and gives each query a value for when nothing
// answers. Interstitial calls read the presentation type from WQChannelData at the moment of the
// call, while the menu switches come from there without a bridge call. A failed reward video and
// the more-games page go on to WQPlatformHandler.
void PlatformHandler::rateAppInStore() {
  PlatformBridge::callVoid(BridgeCall::RateAppInStore);
}

// Passes pack on unchanged; the 0-5 range is tested in WQGameUtils::purchaseItemSuccess before any
// gold is granted.
void PlatformHandler::purchaseItemByIndex(int pack) {
  PlatformBridge::callVoid(BridgeCall::PurchaseItemByIndex, {pack});
}

bool PlatformHandler::isShowStore() {
  return PlatformBridge::callBool(BridgeCall::IsShowStore, {}, false);
}

std::string PlatformHandler::getChannelId() {
  // The first fallback covers no answer and the second a null answer, so both give the same
  // channel.
  return PlatformBridge::callText(BridgeCall::GetChannelId, kFallbackChannelId, kFallbackChannelId);
}

void PlatformHandler::loadInterstitial() {
  PlatformBridge::callVoid(BridgeCall::LoadInterstitial,
                           {static_cast<int>(WQChannelData::getInstance()->getAdShowType())});
}

bool PlatformHandler::showInterstitial() {
  return PlatformBridge::callBool(BridgeCall::ShowInterstitial,
                                  {static_cast<int>(WQChannelData::getInstance()->getAdShowType())},
                                  false);
}

void PlatformHandler::loadRewardAd() {
  PlatformBridge::callVoid(BridgeCall::LoadRewardAd);
}

void PlatformHandler::showRewardAd() {
  // No answer counts as false, so the toast also appears where no side can play ads. True means a
  // video started, and nothing is granted here.
  if (!PlatformBridge::callBool(BridgeCall::ShowRewardAd, {}, false)) {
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
  // A desktop side does not count: without a VM the button stays hidden whatever the channel's
  // switch says.
  return JavaVmRegistry::hasVm() && WQChannelData::getInstance()->getIsShowFreeGoldBtn();
}

void PlatformHandler::showMoreGame() {
  // openWebUrl drops anything that is not a web link, so an empty address opens nothing.
  WQPlatformHandler::openWebUrl(WQChannelData::getInstance()->getMoreGameUrl());
}

std::string PlatformHandler::getMachineId() {
  return kMachineId;
}

std::string PlatformHandler::getPlayerName() {
  return kPlayerName;
}
