// The Java side of the platform: each typed call goes to its row of the call table through the
// JNI bridge, and the answer comes back typed. A call the VM cannot make is no answer.
#pragma once

#include "platform/PlatformSide.h"

class JavaPlatformSide : public PlatformSide {
 public:
  std::optional<std::string> getAppVersion() override;
  // The Java dialogs report a rating or a share through the entry points, not the callbacks.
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
};
