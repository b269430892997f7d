// Mode selection: one player, two players together, or two players against each other. A choice
// stores the mode and goes on to map selection; the back button and the back key go back to the
// main menu.
#pragma once

#include "ui/BackKeyLayer.h"

class GameModelLayer : public BackKeyLayer {
 public:
  // A new screen; autoreleased.
  static GameModelLayer* create();
  bool init() override;

  // Each stores its mode (0, 1 or 2) and goes on to map selection.
  void singleModelCallback();
  void doubleCorpModelCallback();
  void doublePKModelCallback();
  // Replaces the screen with map selection.
  void gotoMapScene();
  // Back to the main menu, with a click.
  void btnBackCallback() override;
};
