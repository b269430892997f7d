// The library's platform calls with their fallbacks. Links come from the remote document, so only
// web links ever reach a browser, whichever side opens it. A side that draws the rating and share
// prompts itself hands the player's choice back here, and it is counted as the Java side's entry
// points count it.
#include "platform/WQPlatformHandler.h"

#include "ops/WQChannelData.h"
#include "ops/WQConfigManager.h"
#include "ops/WQConfigUtils.h"
#include "platform/PlatformSides.h"

std::string WQPlatformHandler::getAppVersion() {
  return PlatformSides::current()->getAppVersion().value_or(kFallbackAppVersion);
}

// Rating opens the maker's page.
void WQPlatformHandler::showCommentDialog(const std::string& info) {
  if (info.empty()) return;
  PlatformSides::current()->showCommentDialog(info, [] {
    openWebUrl(WQChannelData::getInstance()->getMoreGameUrl());
    WQConfigManager::getInstance()->commentEnd();
  });
}

// Sharing opens the shared link.
void WQPlatformHandler::showShareDialog(const std::string& info, const std::string& url) {
  if (info.empty() || url.empty()) return;
  PlatformSides::current()->showShareDialog(info, url, [info, url] {
    openWebUrl(url);
    WQConfigManager::getInstance()->shareGameHandle(info);
  });
}

void WQPlatformHandler::showWebDialog(const std::string& message, const std::string& url,
                                      bool force) {
  const std::string link = WQConfigUtils::isWebLink(url) ? url : std::string();
  PlatformSides::current()->showWebDialog(message, link, force);
}

void WQPlatformHandler::showTipsDialog(const std::string& message) {
  PlatformSides::current()->showTipsDialog(message);
}

void WQPlatformHandler::simpleShareGame(const std::string& text) {
  if (text.empty()) return;
  PlatformSides::current()->simpleShareGame(text);
}

void WQPlatformHandler::showToast(const std::string& text) {
  PlatformSides::current()->showToast(text);
}

void WQPlatformHandler::openWebUrl(const std::string& url) {
  if (!WQConfigUtils::isWebLink(url)) return;
  PlatformSides::current()->openWebUrl(url);
}

void WQPlatformHandler::showExitView() {
  PlatformSides::current()->showExitView();
}

void WQPlatformHandler::initGameCenter() {}

void WQPlatformHandler::submitScore(int, const std::string&) {}

void WQPlatformHandler::submitScoreAndShowLB(int, const std::string&) {}

void WQPlatformHandler::showLeadboard(const std::string&) {}
