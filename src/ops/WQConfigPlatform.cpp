// The platform hooks of the operations layer and their fallbacks.
#include "ops/WQConfigPlatform.h"

#include <utility>

#include "ops/WQConfigUtils.h"

namespace {

// Forwards each request to a hook held in one shared set, which install replaces as a whole.
// Queries without a hook return the constants below, and actions without one do nothing. Links for
// the web dialog and the browser are checked before they reach a hook.
constexpr const char* kFallbackChannelId = "kestrun";
constexpr const char* kFallbackAppVersion = "1.0.0";

WQConfigPlatform::Hooks& installedHooks() {
  // Built on first use, so a query made before install finds empty hooks rather than an
  // unconstructed object.
  static WQConfigPlatform::Hooks hooks;
  return hooks;
}

}  // namespace

void WQConfigPlatform::install(Hooks hooks) {
  installedHooks() = std::move(hooks);
}

std::string WQConfigPlatform::getChannelId() {
  const auto& hook = installedHooks().getChannelId;
  return hook ? hook() : kFallbackChannelId;
}

std::string WQConfigPlatform::getAppVersion() {
  const auto& hook = installedHooks().getAppVersion;
  return hook ? hook() : kFallbackAppVersion;
}

void WQConfigPlatform::showCommentDialog(const std::string& info) {
  // Calling an empty std::function throws, hence the test before each call.
  if (const auto& hook = installedHooks().showCommentDialog) hook(info);
}

void WQConfigPlatform::showShareDialog(const std::string& info, const std::string& url) {
  if (const auto& hook = installedHooks().showShareDialog) hook(info, url);
}

void WQConfigPlatform::showWebDialog(const std::string& message, const std::string& url,
                                     bool force) {
  const auto& hook = installedHooks().showWebDialog;
  if (!hook) return;
  // A rejected link becomes empty text, so the hook must cope with a dialog that has no link.
  hook(message, WQConfigUtils::isWebLink(url) ? url : std::string(), force);
}

void WQConfigPlatform::simpleShareGame(const std::string& text) {
  if (const auto& hook = installedHooks().simpleShareGame) hook(text);
}

void WQConfigPlatform::openWebUrl(const std::string& url) {
  const auto& hook = installedHooks().openWebUrl;
  if (hook && WQConfigUtils::isWebLink(url)) hook(url);
}
