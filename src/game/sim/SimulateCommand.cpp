// The command owns the process-wide set-up a simulation needs and takes it down again.
#include "game/sim/SimulateCommand.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/GameData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/AppIdentity.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/TemporaryFolder.h"
#include "game/GameScene.h"
#include "game/sim/Bot.h"
#include "game/sim/SimulateOptions.h"
#include "game/sim/Simulation.h"

namespace {

int usageError(const std::string& message) {
  std::fprintf(stderr, "orevault simulate: %s (see orevault simulate --help)\n", message.c_str());
  return SimulateCommand::kExitUsage;
}

}  // namespace

int SimulateCommand::run(const std::vector<std::string_view>& args) {
  SimulateOptions options;
  std::string error;
  if (!SimulateOptions::parse(args, options, error)) return usageError(error);
  if (options.help) {
    std::fputs(SimulateOptions::usage().c_str(), stdout);
    return kExitOk;
  }
  const ov::TemporaryFolder scratch("orevault-simulate");
  if (scratch.path().empty()) {
    std::fputs("orevault simulate: cannot make a scratch folder for the game data\n", stderr);
    return kExitNotFinished;
  }
  ov::FileUtils::getInstance()->setWritablePath(scratch.path());
  ov::AudioEngine::useNullDevice(true);

  // Each game starts as a new run of the program would: a fresh director and game data; the
  // loaded pictures are kept, which is what makes many games in one process cheap.
  bool allFinished = true;
  for (int game = 0; game < options.games; ++game) {
    SimulateOptions one = options;
    one.seed = options.seed + static_cast<std::uint32_t>(game);
    ov::Director::getInstance()->setDesignResolutionSize(ov::app::kDesignSize.width,
                                                         ov::app::kDesignSize.height);
    const std::unique_ptr<Bot> bot = Bot::make(one);
    const SimulationResult result = Simulation::run(one, *bot);
    const std::string line = options.json ? result.toJson() : result.toText();
    std::printf("%s\n", line.c_str());
    allFinished = allFinished && result.finished;

    GameScene::releaseInstance();
    ov::Director::destroyInstance();
    GameData::releaseInstance();
  }
  std::fflush(stdout);
  return allFinished ? kExitOk : kExitNotFinished;
}
