// The loop is a player's: look at the screen, tap, let one frame pass.
#include "game/sim/Simulation.h"

#include <map>
#include <sstream>

#include "data/GameData.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/GameMainLayer.h"
#include "game/GameScene.h"
#include "game/LevelPanels.h"
#include "game/hook/Hook.h"
#include "game/hook/HookState.h"
#include "game/player/Player.h"
#include "game/sim/Bot.h"
#include "game/sim/FieldObserver.h"
#include "lib/random/GameRandom.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// No level lasts this long, even with every clock prop used: a bound against a stuck run.
constexpr int kMaxFrames = 60 * 60 * 10;

void prepareGameData(const SimulateOptions& options) {
  GameData* data = GameData::getInstance();
  data->chooseMode(options.gameMode);
  data->chooseMap(options.map);
  data->chooseLevel(options.level);
  data->prepareTrial(options.map, options.level, options.vehicle,
                     static_cast<unsigned>(options.props));
  // The teaching panel belongs to a person's first level, not to a measurement.
  data->endTeaching();
}

// Loads that came home: a hook that held something and now swings again has been paid for.
class CatchCounter {
 public:
  void look(const GameScene& scene, int& catches) {
    std::map<const Hook*, bool> holding;
    if (const GameMainLayer* field = scene.getMainLayer()) {
      for (const ov::RefPtr<Player>& player : field->getPlayers()) {
        for (const ov::RefPtr<Hook>& hook : player->getHooks()) {
          const bool holds = hook->isHoldItem();
          const auto before = holding_.find(hook.get());
          if (before != holding_.end() && before->second && !holds &&
              hook->getHookState() == HOOK_SWING)
            ++catches;
          holding[hook.get()] = holds;
        }
      }
    }
    holding_ = std::move(holding);
  }

 private:
  std::map<const Hook*, bool> holding_;
};

}  // namespace

SimulationResult Simulation::run(const SimulateOptions& options, Bot& bot) {
  prepareGameData(options);
  GameRandom::seed(options.seed);
  // A player meets a level by moving on from the one before it, which is when the game draws
  // its fog; only the first level of a map is always entered from level selection.
  const bool movedOn = options.level > 0;
  if (movedOn) GameData::getInstance()->chooseLevel(options.level - 1);

  bool ended = false;
  const LevelPanels previousPanels = LevelPanels::installed();
  LevelPanels endOnly;
  endOnly.showLevelEnd = [&ended] { ended = true; };
  LevelPanels::install(endOnly);

  // The start-up screen loads the common sheet that every later screen draws from (the hint
  // bubble among them); a simulation starts straight in the level.
  ov::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("comm.plist");
  ov::Director* director = ov::Director::getInstance();
  GameScene* scene = GameScene::getInstance();
  SimulationResult result;
  if (scene == nullptr) {
    LevelPanels::install(previousPanels);
    return result;
  }
  director->runWithScene(scene);
  if (movedOn) scene->nextLevel();

  FieldObserver observer;
  CatchCounter counter;
  int startedFrames = 0;
  int touchId = 0;
  for (int frame = 0; frame < kMaxFrames && !ended; ++frame) {
    const FieldView view = observer.look(*scene);
    for (std::size_t player = 0; player < view.players.size(); ++player) {
      for (const ov::Vec2& point : bot.decide(view, player, kFrame)) {
        ov::EventDispatcher* input = director->getEventDispatcher();
        input->touchBegan(++touchId, point);
        input->touchEnded(touchId, point);
        ++result.taps;
      }
    }
    director->step(kFrame);
    counter.look(*scene, result.catches);
    if (scene->checkIsGameStart()) ++startedFrames;
  }
  LevelPanels::install(previousPanels);

  const GameData* data = GameData::getInstance();
  result.slot = options.slot();
  result.map = options.map;
  result.level = options.level;
  result.gameMode = options.gameMode;
  result.vehicle = options.vehicle;
  result.target = static_cast<int>(data->targetMoney);
  result.money = static_cast<int>(data->roundMoney);
  result.moneySecond = static_cast<int>(data->roundMoneySecond);
  result.won = data->judgeLevel().won;
  result.finished = ended;
  result.fogged = scene->getFogLayer() != nullptr;
  result.seconds = static_cast<double>(startedFrames) * kFrame;
  return result;
}

std::string SimulationResult::toJson() const {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "{\"slot\":" << slot << ",\"map\":" << map << ",\"level\":" << level << ",\"mode\":\""
      << kModeNames[static_cast<std::size_t>(gameMode)] << "\",\"vehicle\":" << vehicle
      << ",\"target\":" << target << ",\"money\":" << money << ",\"money_second\":" << moneySecond
      << ",\"won\":" << (won ? "true" : "false")
      << ",\"finished\":" << (finished ? "true" : "false") << ",\"seconds\":" << seconds
      << ",\"catches\":" << catches << ",\"taps\":" << taps
      << ",\"fog\":" << (fogged ? "true" : "false") << "}";
  return out.str();
}

std::string SimulationResult::toText() const {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(2);
  out << "slot " << slot << " (map " << map << ", level " << level << "), "
      << kModeNames[static_cast<std::size_t>(gameMode)] << ", vehicle " << vehicle << ": " << money;
  if (gameMode == kContestMode) out << " to " << moneySecond;
  out << " of " << target << " in " << seconds << " s, " << catches << " catches, "
      << (won ? "won" : "lost") << (fogged ? ", in fog" : "") << (finished ? "" : " (did not end)");
  return out.str();
}
