/*
 * Plays one workshop level repeatedly with a bot, a new seed for each game. Every pass sets up the
 * options and the level, runs the simulation and tears down the shared state before the callback
 * gets the result; a false from it ends the series.
 */
#include "game/sim/LayoutPlay.h"

#include <memory>

#include "data/GameData.h"
#include "engine/base/AppIdentity.h"
#include "engine/scene/Director.h"
#include "game/GameScene.h"
#include "game/sim/Bot.h"
#include "game/workshop/LevelInPlay.h"

void LayoutPlay::play(const WorkshopLevel& level, const LayoutPlayer& player, int seeds,
                      const std::function<bool(const SimulationResult&)>& onGame) {
  for (int game = 0; game < seeds; ++game) {
    SimulateOptions options;
    options.map = level.map;
    options.level = 0;  // entered directly, as the workshop starts it: no fog is drawn
    options.vehicle = player.vehicle;
    options.props = player.props;
    options.player = player.skill;
    // Seeds count from 1, so three games use 1, 2 and 3.
    options.seed = static_cast<std::uint32_t>(game + 1);
    // Set again in each pass, as the previous one destroyed the director.
    ov::Director::getInstance()->setDesignResolutionSize(ov::app::kDesignSize.width,
                                                         ov::app::kDesignSize.height);
    LevelInPlay::begin(level);
    const std::unique_ptr<Bot> bot = Bot::make(options);
    const SimulationResult result = Simulation::run(options, *bot);
    LevelInPlay::end();
    GameScene::releaseInstance();
    ov::Director::destroyInstance();
    GameData::releaseInstance();
    if (!onGame(result)) return;
  }
}
