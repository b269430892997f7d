// The library's bridge calls with their fallbacks. Links come from the remote document, so only
// web links ever reach a browser, whichever side opens it.
#include "platform/WQPlatformHandler.h"

#include "ops/WQConfigUtils.h"
#include "platform/PlatformBridge.h"

// Checks what the game or the remote document supplied, then sends it over the bridge. Prompts and
// shares without text stop here, and links are tested before any side sees them, so the sides can
// open what they get. Nothing is kept between calls.
std::string WQPlatformHandler::getAppVersion() {
  // A null answer gives "", a missing answer "1.0.0"; callers can tell the two apart.
  return PlatformBridge::callText(BridgeCall::GetAppVersion, kFallbackAppVersion, "");
}

void WQPlatformHandler::showCommentDialog(const std::string& info) {
  if (info.empty()) return;
  PlatformBridge::callVoid(BridgeCall::ShowCommentDialog, {info});
}

void WQPlatformHandler::showShareDialog(const std::string& info, const std::string& url) {
  // A share prompt needs both parts, so one empty string cancels the whole call.
  if (info.empty() || url.empty()) return;
  PlatformBridge::callVoid(BridgeCall::ShowShareDialog, {info, url});
}

void WQPlatformHandler::showWebDialog(const std::string& message, const std::string& url,
                                      bool force) {
  // An unfit link is blanked and the call still goes out, because the message must reach the
  // player; force is passed on unchanged even then.
  const std::string link = WQConfigUtils::isWebLink(url) ? url : std::string();
  PlatformBridge::callVoid(BridgeCall::ShowWebDialog, {message, link, force});
}

void WQPlatformHandler::showTipsDialog(const std::string& message) {
  PlatformBridge::callVoid(BridgeCall::ShowTipsDialog, {message});
}

void WQPlatformHandler::simpleShareGame(const std::string& text) {
  if (text.empty()) return;
  PlatformBridge::callVoid(BridgeCall::SimpleShareGame, {text});
}

void WQPlatformHandler::showToast(const std::string& text) {
  PlatformBridge::callVoid(BridgeCall::ShowToast, {text});
}

void WQPlatformHandler::openWebUrl(const std::string& url) {
  // Unlike showWebDialog there is no message left to show, so an unfit link ends the call.
  if (!WQConfigUtils::isWebLink(url)) return;
  PlatformBridge::callVoid(BridgeCall::OpenWebUrl, {url});
}

void WQPlatformHandler::showExitView() {
  PlatformBridge::callVoid(BridgeCall::ShowExitView);
}

void WQPlatformHandler::initGameCenter() {}

void WQPlatformHandler::submitScore(int, const std::string&) {}

void WQPlatformHandler::submitScoreAndShowLB(int, const std::string&) {}

void WQPlatformHandler::showLeadboard(const std::string&) {}
