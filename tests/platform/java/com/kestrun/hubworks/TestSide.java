// How this Java side answers, set by the test before it makes the game call into Java.
package com.kestrun.hubworks;

public final class TestSide {
  public static String appVersion;
  public static String channelId;
  public static boolean storeShown;
  public static boolean interstitialShown;
  public static boolean rewardAdPlays;
  // The player watches every video to the end: showRewardAd reports it back at once.
  public static boolean rewardAdWatched;
  // The player accepts the share prompt: showShareDialog reports the share back at once.
  public static boolean shareAccepted;
  // The player rates the game from the rating prompt.
  public static boolean commentAccepted;
  // Every purchase is paid: purchaseItemByIndex reports it back at once.
  public static boolean purchasePaid;
  public static boolean appVersionThrows;

  private TestSide() {}

  public static void reset() {
    appVersion = "2.5.1";
    channelId = "testchannel";
    storeShown = true;
    interstitialShown = true;
    rewardAdPlays = true;
    rewardAdWatched = false;
    shareAccepted = false;
    commentAccepted = false;
    purchasePaid = false;
    appVersionThrows = false;
    CallLog.drain();
  }

  static {
    reset();
  }
}
