// The in-house library's Java bridge as the game expects it, recording every call. The report
// methods stand in for the app's UI code, which queues the native calls onto the game thread.
package com.kestrun.hubworks;

public final class WQPlatformHandler {
  static {
    BridgeLibrary.load();
  }

  private WQPlatformHandler() {}

  public static String getAppVersion() {
    CallLog.record("WQPlatformHandler.getAppVersion");
    if (TestSide.appVersionThrows) throw new IllegalStateException("no version today");
    return TestSide.appVersion;
  }

  public static void showCommentDialog(String info) {
    CallLog.record("WQPlatformHandler.showCommentDialog", info);
    if (TestSide.commentAccepted) commentHandle();
  }

  public static void showShareDialog(String info, String url) {
    CallLog.record("WQPlatformHandler.showShareDialog", info, url);
    if (TestSide.shareAccepted) shareGameHandle(info);
  }

  public static void showWebDialog(String message, String url, boolean force) {
    CallLog.record("WQPlatformHandler.showWebDialog", message, url, force);
  }

  public static void showTipsDialog(String message) {
    CallLog.record("WQPlatformHandler.showTipsDialog", message);
  }

  public static void simpleShareGame(String text) {
    CallLog.record("WQPlatformHandler.simpleShareGame", text);
  }

  public static void showToast(String text) {
    CallLog.record("WQPlatformHandler.showToast", text);
  }

  public static void openWebUrl(String url) {
    CallLog.record("WQPlatformHandler.openWebUrl", url);
  }

  public static void showExitView() {
    CallLog.record("WQPlatformHandler.showExitView");
  }

  public static void rateAppInStore() {
    CallLog.record("WQPlatformHandler.rateAppInStore");
  }

  static native void shareGameHandle(String text);

  static native void commentHandle();

  static native boolean isInReview();

  public static void reportShare(String text) {
    shareGameHandle(text);
  }

  public static void reportComment() {
    commentHandle();
  }

  public static boolean askInReview() {
    return isInReview();
  }
}
