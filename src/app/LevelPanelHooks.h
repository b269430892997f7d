// Hands the level's panels (pause, level end, teaching, map unlock) and the back key's way of
// closing them to the game, which sits below the screens that build them and reaches them
// through LevelPanels.
#pragma once

class LevelPanelHooks {
 public:
  LevelPanelHooks() = delete;

  // Installs every panel hook of LevelPanels; called once at launch (and by tests that play a
  // level with its panels).
  static void install();
};
