// The button stays on the board while the panel shrinks away, so a second press must not quit
// the panel again.
#include "ui/help/InfoPanel.h"

#include "data/GameData.h"

void InfoPanel::btnBackCallback(ov::Ref*) {
  if (!backEnabled_) return;
  backEnabled_ = false;
  GameData::getInstance()->playSoundEffect("button.wav");
  onQuit();
}
