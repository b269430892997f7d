// A platform side that packs each typed call into its row of the call table and its arguments,
// hands both to one function, and unpacks the answer by the call's rule. The Java side is one
// (its function is the JNI bridge); a test can record the calls with another.
#pragma once

#include <functional>

#include "platform/PlatformSide.h"
#include "platform/java/BridgeCall.h"
#include "platform/java/BridgeValue.h"

class BridgeCallSide : public PlatformSide {
 public:
  // Answers one call; an empty result means no answer.
  using Answer = std::function<BridgeResult(BridgeCall call, const BridgeArgs& args)>;

  explicit BridgeCallSide(Answer answer);

  std::optional<std::string> getAppVersion() override;
  // The far side reports a rating or a share through the entry points, not the callbacks.
  void showCommentDialog(const std::string& info, const std::function<void()>& onRate) override;
  void showShareDialog(const std::string& info, const std::string& url,
                       const std::function<void()>& onShare) override;
  void showWebDialog(const std::string& message, const std::string& url, bool force) override;
  void showTipsDialog(const std::string& message) override;
  void simpleShareGame(const std::string& text) override;
  void showToast(const std::string& text) override;
  void openWebUrl(const std::string& url) override;
  void showExitView() override;

  void rateAppInStore() override;
  void purchaseItemByIndex(int pack) override;
  std::optional<bool> isShowStore() override;
  std::optional<std::string> getChannelId() override;
  void loadInterstitial(int adShowType) override;
  std::optional<bool> showInterstitial(int adShowType) override;
  void loadRewardAd() override;
  std::optional<bool> showRewardAd() override;

 private:
  BridgeResult call(BridgeCall which, const BridgeArgs& args = {}) const;

  Answer answer_;
};

// The Java side: every call goes to its static Java method on the registered VM.
class JavaPlatformSide : public BridgeCallSide {
 public:
  JavaPlatformSide();
};
