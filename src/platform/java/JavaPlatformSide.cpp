// Packs each call's arguments for its row of the table and unpacks the answer by the call's
// rule: a null version string is an empty version, a null channel is no channel.
#include "platform/java/JavaPlatformSide.h"

#include "platform/java/BridgeCall.h"
#include "platform/java/BridgeValue.h"
#include "platform/java/JavaBridge.h"

namespace {

// Carries each platform call to its static Java method through JavaBridge and reads the result
// back by type. The file-local call() looks up the table row, and the overrides supply the
// arguments. No state is held here, and the environment is asked for again on each call. A missing
// VM, class or method, or a Java exception, arrives as an empty result and leaves as an empty
// optional.
BridgeResult call(BridgeCall which, const BridgeArgs& args = {}) {
  return JavaBridge::call(bridgeMethod(which), args);
}

std::optional<bool> flagOf(const BridgeResult& result) {
  // get_if on the address returns null for another type where std::get would throw, so an
  // unexpected answer becomes no answer.
  const bool* flag = result ? std::get_if<bool>(&*result) : nullptr;
  return flag ? std::optional<bool>(*flag) : std::nullopt;
}

// The text of an answer, whenNull for a null string, nothing for any other answer.
std::optional<std::string> textOf(const BridgeResult& result,
                                  const std::optional<std::string>& whenNull) {
  if (!result) return std::nullopt;
  // Tested before the text, because JavaBridge reports a null Java string as BridgeNull and not as
  // an empty string.
  if (std::holds_alternative<BridgeNull>(*result)) return whenNull;
  const std::string* text = std::get_if<std::string>(&*result);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

std::optional<std::string> JavaPlatformSide::getAppVersion() {
  // For a null version the optional holds "", so it still counts as answered.
  return textOf(call(BridgeCall::GetAppVersion), std::string());
}

void JavaPlatformSide::showCommentDialog(const std::string& info, const std::function<void()>&) {
  call(BridgeCall::ShowCommentDialog, {info});
}

void JavaPlatformSide::showShareDialog(const std::string& info, const std::string& url,
                                       const std::function<void()>&) {
  // Both strings are converted to Java strings for the call; the unnamed callback is not run from
  // here.
  call(BridgeCall::ShowShareDialog, {info, url});
}

void JavaPlatformSide::showWebDialog(const std::string& message, const std::string& url,
                                     bool force) {
  // JavaBridge compares count and types with the signature first; a mismatch is logged and Java is
  // not reached.
  call(BridgeCall::ShowWebDialog, {message, url, force});
}

void JavaPlatformSide::showTipsDialog(const std::string& message) {
  call(BridgeCall::ShowTipsDialog, {message});
}

void JavaPlatformSide::simpleShareGame(const std::string& text) {
  call(BridgeCall::SimpleShareGame, {text});
}

void JavaPlatformSide::showToast(const std::string& text) {
  call(BridgeCall::ShowToast, {text});
}

void JavaPlatformSide::openWebUrl(const std::string& url) {
  call(BridgeCall::OpenWebUrl, {url});
}

void JavaPlatformSide::showExitView() {
  call(BridgeCall::ShowExitView);
}

void JavaPlatformSide::rateAppInStore() {
  call(BridgeCall::RateAppInStore);
}

void JavaPlatformSide::purchaseItemByIndex(int pack) {
  // The payment's outcome is not known when this returns; the gold follows through a separate
  // entry point.
  call(BridgeCall::PurchaseItemByIndex, {pack});
}

std::optional<bool> JavaPlatformSide::isShowStore() {
  return flagOf(call(BridgeCall::IsShowStore));
}

std::optional<std::string> JavaPlatformSide::getChannelId() {
  // With nullopt as whenNull, a null channel and a failed call look the same to the caller.
  return textOf(call(BridgeCall::GetChannelId), std::nullopt);
}

void JavaPlatformSide::loadInterstitial(int adShowType) {
  call(BridgeCall::LoadInterstitial, {adShowType});
}

std::optional<bool> JavaPlatformSide::showInterstitial(int adShowType) {
  // The argument must be an int to fit an 'I' parameter, and the method must return a boolean for
  // flagOf() to see an answer.
  return flagOf(call(BridgeCall::ShowInterstitial, {adShowType}));
}

void JavaPlatformSide::loadRewardAd() {
  call(BridgeCall::LoadRewardAd);
}

std::optional<bool> JavaPlatformSide::showRewardAd() {
  // True reports that a video started; the reward for watching it is not part of this answer.
  return flagOf(call(BridgeCall::ShowRewardAd));
}
