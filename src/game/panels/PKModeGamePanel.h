// The start panel of contest play: a "PK" banner that pops in with a bouncing title.
#pragma once

#include "engine/base/Size.h"
#include "game/panels/WQGameStartPanel.h"

namespace ov {
class Sprite;
}

class PKModeGamePanel : public WQGameStartPanel {
 public:
  bool init() override;
  // Contest levels show no values.
  void setArgs() override;
  // Resets and starts the banner's and title's own moves; the returned action ends after 2.71 s.
  ov::FiniteTimeAction* getAction() override;

 private:
  ov::Sprite* pkBg = nullptr;    // a child of the panel
  ov::Sprite* pkWord = nullptr;  // a child of the panel
  ov::Size pkWordSize;
};
