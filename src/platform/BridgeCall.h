// Every call the game makes into the platform side, with the Java class, static method and JNI
// signature it is bound to. This table is the contract with the Java side of the app: changing a
// row breaks an installed Java side, so rows are only ever added.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class BridgeCall {
  GetAppVersion,
  ShowCommentDialog,
  ShowShareDialog,
  ShowWebDialog,
  ShowTipsDialog,
  SimpleShareGame,
  ShowToast,
  OpenWebUrl,
  ShowExitView,
  RateAppInStore,
  PurchaseItemByIndex,
  IsShowStore,
  GetChannelId,
  LoadInterstitial,
  ShowInterstitial,
  LoadRewardAd,
  ShowRewardAd,
};

struct BridgeMethod {
  BridgeCall call;
  const char* classPath;
  const char* methodName;
  const char* signature;
};

inline constexpr const char* kWQPlatformHandlerClass = "com/kestrun/hubworks/WQPlatformHandler";
inline constexpr const char* kPlatformHandlerClass = "com/kestrun/hubworks/PlatformHandler";

// In BridgeCall order, so a call finds its row by index.
inline constexpr std::array kBridgeMethods = {
    BridgeMethod{BridgeCall::GetAppVersion, kWQPlatformHandlerClass, "getAppVersion",
                 "()Ljava/lang/String;"},
    BridgeMethod{BridgeCall::ShowCommentDialog, kWQPlatformHandlerClass, "showCommentDialog",
                 "(Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::ShowShareDialog, kWQPlatformHandlerClass, "showShareDialog",
                 "(Ljava/lang/String;Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::ShowWebDialog, kWQPlatformHandlerClass, "showWebDialog",
                 "(Ljava/lang/String;Ljava/lang/String;Z)V"},
    BridgeMethod{BridgeCall::ShowTipsDialog, kWQPlatformHandlerClass, "showTipsDialog",
                 "(Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::SimpleShareGame, kWQPlatformHandlerClass, "simpleShareGame",
                 "(Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::ShowToast, kWQPlatformHandlerClass, "showToast",
                 "(Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::OpenWebUrl, kWQPlatformHandlerClass, "openWebUrl",
                 "(Ljava/lang/String;)V"},
    BridgeMethod{BridgeCall::ShowExitView, kWQPlatformHandlerClass, "showExitView", "()V"},
    // Rating lives on the library's Java class although the game's handler asks for it.
    BridgeMethod{BridgeCall::RateAppInStore, kWQPlatformHandlerClass, "rateAppInStore", "()V"},
    BridgeMethod{BridgeCall::PurchaseItemByIndex, kPlatformHandlerClass, "purchaseItemByIndex",
                 "(I)V"},
    BridgeMethod{BridgeCall::IsShowStore, kPlatformHandlerClass, "isShowStore", "()Z"},
    BridgeMethod{BridgeCall::GetChannelId, kPlatformHandlerClass, "getChannelId",
                 "()Ljava/lang/String;"},
    BridgeMethod{BridgeCall::LoadInterstitial, kPlatformHandlerClass,
                 "loadInterstitialByAdShowType", "(I)V"},
    BridgeMethod{BridgeCall::ShowInterstitial, kPlatformHandlerClass,
                 "showInterstitialByAdShowType", "(I)Z"},
    BridgeMethod{BridgeCall::LoadRewardAd, kPlatformHandlerClass, "loadRewardAd", "()V"},
    BridgeMethod{BridgeCall::ShowRewardAd, kPlatformHandlerClass, "showRewardAd", "()Z"},
};

// The row of a call.
constexpr const BridgeMethod& bridgeMethod(BridgeCall call) {
  return kBridgeMethods[static_cast<std::size_t>(call)];
}

// Rows out of order would send a call to another method's row.
constexpr bool bridgeMethodsInCallOrder() {
  for (std::size_t i = 0; i < kBridgeMethods.size(); ++i) {
    if (static_cast<std::size_t>(kBridgeMethods[i].call) != i) return false;
  }
  return true;
}
static_assert(bridgeMethodsInCallOrder());
