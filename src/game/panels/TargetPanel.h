// The start panel of single and co-operative play: a board showing the level's target money.
#pragma once

#include "game/panels/WQGameStartPanel.h"

namespace ov {
class LabelAtlas;
}

class TargetPanel : public WQGameStartPanel {
 public:
  // The label's tag among the panel's children.
  static constexpr int lab_tag = 1;

  bool init() override;
  // Shows the game data's targetMoney.
  void setArgs() override;
  // Drops the board into view over 1 s, holds it 1.5 s and lifts it out over 0.5 s.
  ov::FiniteTimeAction* getAction() override;

  // The digits shown, for whoever reads the board (tests, the bot).
  const ov::LabelAtlas* getTargetLabel() const { return targetLabel; }

 private:
  ov::LabelAtlas* targetLabel = nullptr;  // a child of the panel
};
