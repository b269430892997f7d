// The bots by name, for the simulate command.
#include "game/sim/Bot.h"

#include "game/sim/IdleBot.h"
#include "game/sim/PlayerModel.h"
#include "game/sim/SimulateOptions.h"
#include "game/sim/Skill.h"

std::unique_ptr<Bot> Bot::make(const SimulateOptions& options) {
  if (options.bot == kIdleBotName) return std::make_unique<IdleBot>();
  const Skill* skill = skillNamed(options.player);
  // An unknown skill name leaves a null pointer, and the second entry of kSkills stands in, so the
  // dereference is never of null.
  return std::make_unique<PlayerModel>(skill != nullptr ? *skill : kSkills[1], options.seed);
}
