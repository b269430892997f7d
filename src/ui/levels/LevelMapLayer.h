// Level selection: the 23 levels of the current map along a winding path over two pages, the
// map's name plate, a store button and a back button. Tapping an open level starts it; the back
// button and the back key return to map selection.
#pragma once

#include "ui/BackKeyLayer.h"

class LevelButton;
class StoreView;

class LevelMapLayer : public BackKeyLayer {
 public:
  static constexpr int kLevelsPerPage = 12;
  static constexpr int kMenuZOrder = 9;
  static constexpr int kNamePlateZOrder = 10;

  // A new screen for the current map; autoreleased.
  static LevelMapLayer* create();
  bool init() override;

  // Back to map selection, without a sound.
  void btnBackCallback() override;
  // The store over this screen, without a sound; closing it comes back here unchanged.
  void storeCallback();
  // Stores the level and starts it in the game scene; nothing for a null button.
  void levelSelectCallback(LevelButton* button);

  // The paged grid of level buttons, a child of the layer.
  StoreView* getGrid() const { return grid_; }

 private:
  StoreView* grid_ = nullptr;  // a child
};
