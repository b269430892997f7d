// The bots by name, for the simulate command.
#include "game/sim/Bot.h"

#include "game/sim/GreedyBot.h"
#include "game/sim/IdleBot.h"

std::unique_ptr<Bot> Bot::make(const std::string& name) {
  if (name == "greedy") return std::make_unique<GreedyBot>();
  if (name == "idle") return std::make_unique<IdleBot>();
  return nullptr;
}

const char* Bot::names() {
  return "greedy, idle";
}
