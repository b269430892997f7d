// Picks the level start panel of the game mode.
#pragma once

class WQGameStartPanel;

class WQCreateGamePanel {
 public:
  WQCreateGamePanel() = delete;

  // A new, autoreleased PKModeGamePanel in contest mode, else a TargetPanel; null when the
  // panel could not be made.
  static WQGameStartPanel* create();
};
