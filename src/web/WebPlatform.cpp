/*
 * Installs a shared WebPlatform as the desktop side; a link that openInNewTab() refuses is only
 * logged as a warning, and the exit view does nothing.
 */
#include "web/WebPlatform.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/net/UrlText.h"
#include "engine/web/BrowserPage.h"
#include "platform/PlatformSides.h"

void WebPlatform::install() {
  PlatformSides::setDesktopSide(std::make_shared<WebPlatform>());
}

void WebPlatform::openWebUrl(const std::string& url) {
  if (!ov::web::openInNewTab(url)) {
    ov::logWarning("web",
                   "not opening " + ov::urlWithoutSecrets(url) + ": not an http or https link");
  }
}

void WebPlatform::showExitView() {}
