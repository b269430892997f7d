// Installs the platform bridge calls as the operations layer's hooks.
#include "platform/PlatformConfigHooks.h"

#include "platform/PlatformHandler.h"
#include "platform/WQPlatformHandler.h"

// Gathers the bridge functions the operations layer may call into one Hooks value. make() changes
// no shared state, and install() hands its result to WQConfigPlatform. The channel id comes from
// PlatformHandler and the other six hooks from WQPlatformHandler, so the empty-text and web-link
// checks there also hold for calls made through the hooks.
WQConfigPlatform::Hooks PlatformConfigHooks::make() {
  WQConfigPlatform::Hooks hooks;
  hooks.getChannelId = &PlatformHandler::getChannelId;
  hooks.getAppVersion = &WQPlatformHandler::getAppVersion;
  hooks.showCommentDialog = &WQPlatformHandler::showCommentDialog;
  hooks.showShareDialog = &WQPlatformHandler::showShareDialog;
  hooks.showWebDialog = &WQPlatformHandler::showWebDialog;
  hooks.simpleShareGame = &WQPlatformHandler::simpleShareGame;
  hooks.openWebUrl = &WQPlatformHandler::openWebUrl;
  return hooks;
}

void PlatformConfigHooks::install() {
  WQConfigPlatform::install(make());
}
