// The game's Java bridge as the game expects it, recording every call. The report methods stand
// in for the ad network's and the store's callbacks.
package com.kestrun.hubworks;

public final class PlatformHandler {
  static {
    BridgeLibrary.load();
  }

  private PlatformHandler() {}

  public static void purchaseItemByIndex(int pack) {
    CallLog.record("PlatformHandler.purchaseItemByIndex", pack);
    if (TestSide.purchasePaid) purchaseItemSuccess(pack);
  }

  public static boolean isShowStore() {
    CallLog.record("PlatformHandler.isShowStore");
    return TestSide.storeShown;
  }

  public static String getChannelId() {
    CallLog.record("PlatformHandler.getChannelId");
    return TestSide.channelId;
  }

  public static void loadInterstitialByAdShowType(int adShowType) {
    CallLog.record("PlatformHandler.loadInterstitialByAdShowType", adShowType);
  }

  public static boolean showInterstitialByAdShowType(int adShowType) {
    CallLog.record("PlatformHandler.showInterstitialByAdShowType", adShowType);
    return TestSide.interstitialShown;
  }

  public static void loadRewardAd() {
    CallLog.record("PlatformHandler.loadRewardAd");
  }

  public static boolean showRewardAd() {
    CallLog.record("PlatformHandler.showRewardAd");
    if (!TestSide.rewardAdPlays) return false;
    if (TestSide.rewardAdWatched) rewardAdSuccess();
    return true;
  }

  // Older Java sides report a purchase here with a receipt; the game ignores it.
  static native void purchaseHandle(int pack, String receipt);

  static native void rewardAdSuccess();

  static native void purchaseItemSuccess(int pack);

  public static void reportPurchaseHandle(int pack, String receipt) {
    purchaseHandle(pack, receipt);
  }

  public static void reportPurchase(int pack) {
    purchaseItemSuccess(pack);
  }

  public static void reportRewardWatched() {
    rewardAdSuccess();
  }
}
