// The strip along the top of a level: the level timer as a shrinking bar, the money earned
// (one counter per player in contest mode), the target and the map's four bijoux. It redraws on
// every game-data change, adds the clock prop's seconds to the timer, and opens the next map
// when the fourth bijou of this one has been found.
#pragma once

#include "data/WQDataChangeListener.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/LabelAtlas.h"

class GameTopLayer : public ov::Layer, public WQDataChangeListener {
 public:
  static GameTopLayer* create();
  // Lays out the boxes of the mode: target, money and bijoux, or the two players' money.
  bool init() override;
  // Starts hearing game-data changes (and redraws at once).
  void onEnter() override;
  // Stops hearing them.
  void onExit() override;

  // Runs the level timer from full; its end ends the level.
  void startProgress();
  // A full, stopped timer and fresh numbers, for a level laid out anew.
  void resetLayer();
  // Holds the timer with the layer.
  void pause() override;
  // Lets the timer go on with the layer.
  void resume() override;
  // Shows the numbers, takes up extra seconds and checks the bijoux.
  void datachangeHandler() override;

  // The slot 0 to 3 of bijou `code` in the current map's panel, or -1 when the map has none.
  int getBijouRank(int code) const;

  // The bar's own children, for reading; they live as long as the bar.
  ov::ProgressTimer* getLevelTimer() const { return levelTimer; }
  ov::LabelAtlas* getMoneyLabel() const { return moneyLabel; }
  ov::LabelAtlas* getSecondMoneyLabel() const { return secondMoneyLabel; }
  ov::LabelAtlas* getTargetLabel() const { return targetLabel; }
  ov::Sprite* getBijouPanel() const { return bijouPanel; }

 private:
  // A box of "top_target_bg.png" with an icon and a number label (stored in label), centred at
  // x on the bar's row.
  void addBox(float x, const char* iconFrame, ov::LabelAtlas** label);
  void addTimer(float x);
  void showNumbers();
  // Restarts the timer from where it stands plus the extra seconds of the game data.
  void resetProgressTimer();
  // Redraws the bijou slots and opens the next map when all four are found.
  void resetBijou();
  void unlockNextMap();
  // Runs the timer from `percentage` to empty over `seconds`, then ends the level.
  void runTimer(float percentage, float seconds);
  void timeUpCallback();

  float rowY = 0.0f;
  // Children of the layer's boxes: the child lists keep them alive.
  ov::LabelAtlas* moneyLabel = nullptr;
  ov::LabelAtlas* secondMoneyLabel = nullptr;
  ov::LabelAtlas* targetLabel = nullptr;
  ov::ProgressTimer* levelTimer = nullptr;
  ov::Sprite* bijouPanel = nullptr;
};
