// Skills by name, for the command line.
#include "game/sim/Skill.h"

// Searches the fixed skill table for an exact name, and joins the names in table order for
// messages to list.
const Skill* skillNamed(std::string_view name) {
  for (const Skill& skill : kSkills)
    if (name == skill.name) return &skill;
  return nullptr;
}

std::string skillNames() {
  std::string names;
  for (std::size_t i = 0; i < kSkills.size(); ++i) {
    if (i > 0) names += i + 1 == kSkills.size() ? " or " : ", ";
    names += kSkills[i].name;
  }
  return names;
}
