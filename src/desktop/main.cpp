// Desktop entry point: reads the command line, points the file utilities at the resources and
// the writable folder, and hands the game's delegate to the application loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDelegate.h"
#include "desktop/DesktopBrowser.h"
#include "desktop/DesktopJudge.h"
#include "desktop/DesktopPlatform.h"
#include "desktop/GameCommandLine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AppIdentity.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/storage/FileUtils.h"
#include "game/report/LevelsCommand.h"
#include "game/sim/SimulateCommand.h"
#include "game/workshop/LevelCommand.h"
#include "host/DesktopSession.h"
#include "host/OptionsFile.h"
#include "lib/options/CurrentOptions.h"
#include "ui/options/OptionsPanel.h"
#include "ui/workshop/LinkedLevel.h"

namespace {

// The level designer's tools, run by name in place of the game.
struct Subcommand {
  std::string_view name;
  int (*run)(const std::vector<std::string_view>& args);
};

constexpr Subcommand kSubcommands[] = {
    {"simulate", &SimulateCommand::run},
    {"levels", &LevelsCommand::run},
    {"level", &LevelCommand::run},
};

// Beside the executable's folder once installed: <prefix>/bin/../share/orevault/res.
constexpr const char* kInstalledResources = "../share/orevault/res/";

// The options panel's display rows drive the program's window.
OptionsPanel::Display windowDisplay() {
  auto window = [] {
    ov::Application* application = ov::Application::getInstance();
    return application ? application->window() : nullptr;
  };
  return {.isFullscreen = [window] { return window() && window()->isFullscreen(); },
          .setFullscreen =
              [window](bool fullscreen) {
                if (window() && window()->isFullscreen() != fullscreen)
                  window()->toggleFullscreen();
              }};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  for (const Subcommand& subcommand : kSubcommands) {
    if (!args.empty() && args.front() == subcommand.name) {
      return subcommand.run({args.begin() + 1, args.end()});
    }
  }
  GameOptions options;
  std::string error;
  if (!GameCommandLine::parse(args, options, error)) {
    std::fprintf(stderr, "%s: %s (see %s --help)\n", ov::app::kProgramName, error.c_str(),
                 ov::app::kProgramName);
    return ov::Application::kExitUsage;
  }
  if (options.help) {
    std::fputs(GameCommandLine::usage(ov::app::kProgramName).c_str(), stdout);
    return ov::Application::kExitOk;
  }
  ov::setLogVerbose(options.verbose);
  ov::FileUtils* files = ov::FileUtils::getInstance();
  // An installed game finds its resources from where it was installed, whatever the prefix.
  const std::string installedRes = ov::FileUtils::executableDirectory() + kInstalledResources;
  if (files->isDirectoryExist(installedRes)) files->addSearchPathFront(installedRes);
  if (!options.resDir.empty()) files->addSearchPathFront(options.resDir);
  if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
  // The player's options, unless the command line chose otherwise for this run.
  const PlayerOptions saved = OptionsFile::load(OptionsFile::defaultPath());
  CurrentOptions::install(saved);
  if (options.language.empty()) options.language = saved.language;
  if (!GameCommandLine::gives(args, "--renderer")) options.renderer = saved.renderer;
  if (!options.language.empty()) ov::setLanguageOverride(options.language);
  // Headless runs (tests, CI, screenshots) must never wait for or make a sound.
  ov::AudioEngine::useNullDevice(options.headless);

  if (!options.browser.empty()) DesktopBrowser::setCommand(options.browser);
  DesktopPlatform::install();
  DesktopJudge::install(options.resDir);
  if (!options.headless) OptionsPanel::setDisplay(windowDisplay());
  if (!options.level.empty()) LinkedLevel::offer(options.level);

  ov::Application application(options);
  AppDelegate game(options.configServer);
  DesktopSession session(game);
  return application.run(session);
}
