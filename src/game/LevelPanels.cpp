// The hooks are process state set once at launch.
#include "game/LevelPanels.h"

#include <utility>

LevelPanels& LevelPanels::installed() {
  static LevelPanels panels;
  return panels;
}

void LevelPanels::install(LevelPanels panels) {
  installed() = std::move(panels);
}
