// The panels a level opens over itself (pause, level end, teaching, map unlock) are built by the
// screens layer above the game; the game scene, the bars and the play field open them through
// these hooks, which the app installs at launch. A hook left empty (tests, the simulator) opens
// nothing, and the caller goes on as if the panel had been shown.
#pragma once

#include <functional>

struct LevelPanels {
  // The level end panel (GameoverLayer): create, add to the running scene, showPanel().
  std::function<void()> showLevelEnd;
  // The pause panel, opened by the pause button while the level runs.
  std::function<void()> showPause;
  // The teaching panel (GameHelpLayer), opened by the play field at a level start.
  std::function<void()> showTeaching;
  // The map unlock panel (Unlock), opened by the top bar when four jewels opened the next map.
  std::function<void()> showUnlock;
  // The back key during a level: quits the pause or level-end panel on the running scene
  // (GAME_PANEL_TAG) through its WQExitableNode side; false when none is up.
  std::function<bool()> quitGamePanel;

  // The installed hooks; empty until the app installs them.
  static LevelPanels& installed();
  // Replaces every hook at once; an empty LevelPanels uninstalls them.
  static void install(LevelPanels panels);
};
