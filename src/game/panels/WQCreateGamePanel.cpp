// The mode is read once: a mode change takes effect with the next play field.
#include "game/panels/WQCreateGamePanel.h"

#include "data/GameData.h"
#include "game/panels/PKModeGamePanel.h"
#include "game/panels/TargetPanel.h"

WQGameStartPanel* WQCreateGamePanel::create() {
  if (GameData::getInstance()->gameMode == kContestMode) return ov::create<PKModeGamePanel>();
  return ov::create<TargetPanel>();
}
