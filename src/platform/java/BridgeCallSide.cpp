// Packs each call's arguments for its row of the table and unpacks the answer by the call's
// rule: a null version string is an empty version, a null channel is no channel.
#include "platform/java/BridgeCallSide.h"

#include <utility>

#include "platform/java/JavaBridge.h"

namespace {

// Translates typed calls into a call id plus an argument list, passes both to the stored function
// and turns the loosely typed result back into an optional. Every method goes through call();
// flagOf() and textOf() then decide what counts as an answer. An empty optional sends the caller
// to its fallback, so a result of the wrong type is treated like no answer at all.
std::optional<bool> flagOf(const BridgeResult& result) {
  const bool* flag = result ? std::get_if<bool>(&*result) : nullptr;
  return flag ? std::optional<bool>(*flag) : std::nullopt;
}

// The text of an answer, whenNull for a null string, nothing for any other answer.
std::optional<std::string> textOf(const BridgeResult& result,
                                  const std::optional<std::string>& whenNull) {
  if (!result) return std::nullopt;
  // Null is a real answer, unlike an empty result, and each call chooses its meaning through
  // whenNull.
  if (std::holds_alternative<BridgeNull>(*result)) return whenNull;
  const std::string* text = std::get_if<std::string>(&*result);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace

BridgeCallSide::BridgeCallSide(Answer answer) : answer_(std::move(answer)) {}

BridgeResult BridgeCallSide::call(BridgeCall which, const BridgeArgs& args) const {
  // Calling an empty std::function would throw, so a side without a function gives no answer
  // instead.
  return answer_ ? answer_(which, args) : std::nullopt;
}

// The function captures nothing; bridgeMethod() finds the class, method name and signature that
// JavaBridge needs for the call.
JavaPlatformSide::JavaPlatformSide()
    : BridgeCallSide([](BridgeCall which, const BridgeArgs& args) {
        return JavaBridge::call(bridgeMethod(which), args);
      }) {}

std::optional<std::string> BridgeCallSide::getAppVersion() {
  // A null answer becomes a present but empty string, which keeps the caller from taking its
  // fallback version.
  return textOf(call(BridgeCall::GetAppVersion), std::string());
}

void BridgeCallSide::showCommentDialog(const std::string& info, const std::function<void()>&) {
  // The callback is left unused and the result dropped: a rating comes back through an entry
  // point.
  call(BridgeCall::ShowCommentDialog, {info});
}

void BridgeCallSide::showShareDialog(const std::string& info, const std::string& url,
                                     const std::function<void()>&) {
  call(BridgeCall::ShowShareDialog, {info, url});
}

void BridgeCallSide::showWebDialog(const std::string& message, const std::string& url, bool force) {
  // The order and types must match the row's signature, here string, string, boolean.
  call(BridgeCall::ShowWebDialog, {message, url, force});
}

void BridgeCallSide::showTipsDialog(const std::string& message) {
  call(BridgeCall::ShowTipsDialog, {message});
}

void BridgeCallSide::simpleShareGame(const std::string& text) {
  call(BridgeCall::SimpleShareGame, {text});
}

void BridgeCallSide::showToast(const std::string& text) {
  call(BridgeCall::ShowToast, {text});
}

void BridgeCallSide::openWebUrl(const std::string& url) {
  call(BridgeCall::OpenWebUrl, {url});
}

void BridgeCallSide::showExitView() {
  call(BridgeCall::ShowExitView);
}

void BridgeCallSide::rateAppInStore() {
  call(BridgeCall::RateAppInStore);
}

void BridgeCallSide::purchaseItemByIndex(int pack) {
  call(BridgeCall::PurchaseItemByIndex, {pack});
}

std::optional<bool> BridgeCallSide::isShowStore() {
  // Stays empty unless the answer holds a bool, so false from the far side and silence remain
  // distinct.
  return flagOf(call(BridgeCall::IsShowStore));
}

std::optional<std::string> BridgeCallSide::getChannelId() {
  // Null maps to no answer here, so the caller reports its own fallback channel.
  return textOf(call(BridgeCall::GetChannelId), std::nullopt);
}

void BridgeCallSide::loadInterstitial(int adShowType) {
  call(BridgeCall::LoadInterstitial, {adShowType});
}

std::optional<bool> BridgeCallSide::showInterstitial(int adShowType) {
  return flagOf(call(BridgeCall::ShowInterstitial, {adShowType}));
}

void BridgeCallSide::loadRewardAd() {
  call(BridgeCall::LoadRewardAd);
}

std::optional<bool> BridgeCallSide::showRewardAd() {
  return flagOf(call(BridgeCall::ShowRewardAd));
}
