// Desktop entry point: reads the command line, points the file utilities at the resources and
// the writable folder, and hands the game's delegate to the application loop.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/CommandLine.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "game/sim/SimulateCommand.h"
#include "lib/platform/DesktopBrowser.h"
#include "lib/platform/DesktopPlatform.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "simulate") 
    return SimulateCommand::run({args.begin() + 1, args.end()});
  ov::LaunchOptions options;
  std::string error;
  if (!ov::CommandLine::parse(args, options, error)) {
    std::fprintf(stderr, "orevault: %s\nTry 'orevault --help'.\n", error.c_str());
    return ov::Application::kExitUsage;
  }
  if (options.help) {
    std::fputs(ov::CommandLine::usage("orevault").c_str(), stdout);
    return ov::Application::kExitOk;
  }
  ov::setLogVerbose(options.verbose);
  ov::FileUtils* files = ov::FileUtils::getInstance();
  if (!options.resDir.empty()) files->addSearchPathFront(options.resDir);
  if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
  if (!options.language.empty()) ov::setLanguageOverride(options.language);
  // Headless runs (tests, CI, screenshots) must never wait for or make a sound.
  ov::AudioEngine::useNullDevice(options.headless);
  // Downloads finish on the main thread, between two frames.
  ov::HttpClient::setMainThreadQueue(&ov::Director::getInstance()->getTaskQueue());

  if (!options.browser.empty()) DesktopBrowser::setCommand(options.browser);
  DesktopPlatform::install();

  ov::Application application(options);
  AppDelegate delegate(options.configServer);
  return application.run(delegate);
}
