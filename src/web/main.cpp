// Browser entry point: the page's address chooses the language and the configuration server,
// the resources come packed with the module, and the saves live in the browser's IndexedDB,
// loaded before the game's first frame. main() returns once the storage is asked for; the game
// starts when it has answered and then runs from the browser's animation frames.
#include <emscripten.h>

#include <string>

#include "app/AppDelegate.h"
#include "engine/base/Log.h"
#include "engine/net/UrlText.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/storage/Crc32.h"
#include "engine/storage/FileUtils.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserStorage.h"
#include "game/workshop/LevelCode.h"
#include "game/workshop/LevelInPlay.h"
#include "host/DesktopSession.h"
#include "host/OptionsFile.h"
#include "host/SaveNotice.h"
#include "lib/options/CurrentOptions.h"
#include "ui/workshop/LinkedLevel.h"
#include "web/WebPlatform.h"

namespace {

constexpr std::string_view kLog = "web";
// Where the packed resources and the saves live in the module's file system.
constexpr const char* kResources = "/res/";
constexpr const char* kSaves = "/saves/";

// ?config=https://... names the configuration server, as --config-server does for a program.
std::string configServer() {
  const std::string server = ov::web::pageParameter("config");
  if (server.empty() || ov::isWebUrl(server)) return server;
  ov::logWarning(kLog, "ignoring ?config=: it needs an http:// or https:// address");
  return {};
}

// The player's options come from the browser's storage, so they are read once it has answered;
// ?lang= still chooses this visit's language.
void readOptions() {
  const PlayerOptions saved = OptionsFile::load(OptionsFile::defaultPath());
  CurrentOptions::install(saved);
  if (ov::web::pageParameter("lang").empty() && !saved.language.empty()) {
    ov::setLanguageOverride(saved.language);
  }
}

// Everything lives as long as the page: the browser runs the frames after main() returned.
void startGame(const std::string& server) {
  readOptions();
  static ov::Application application{ov::LaunchOptions{}};
  static AppDelegate game(server);
  static DesktopSession session(game);
  application.run(session);
}

}  // namespace

// The level of the player's own in play (a link's): the CRC-32 of its code, 0 for none. The
// browser test reads it to know the link opened that very level.
extern "C" EMSCRIPTEN_KEEPALIVE unsigned ovLevelInPlayChecksum() {
  const WorkshopLevel* level = LevelInPlay::current();
  return level != nullptr ? ov::crc32(LevelCode::encode(*level)) : 0u;
}

int main() {
  ov::web::logToConsole();
  ov::FileUtils* files = ov::FileUtils::getInstance();
  files->addSearchPathFront(kResources);
  files->setWritablePath(kSaves);
  const std::string language = ov::web::pageParameter("lang");
  ov::setLanguageOverride(language.empty() ? ov::web::browserLanguage() : language);
  WebPlatform::install();
  const std::string level = ov::web::pageParameter("level");
  if (!level.empty()) LinkedLevel::offer(level);
  LinkedLevel::setShareForm(
      [](const std::string& code) { return ov::web::pageLinkWith("level", code); });
  ov::web::setBrowserStorageListener(&SaveNotice::reportHostSave);
  ov::web::mountBrowserStorage(kSaves, [server = configServer()](const std::string& problem) {
    SaveNotice::reportHostSave(problem);
    startGame(server);
  });
  return 0;
}
