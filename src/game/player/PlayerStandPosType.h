// Which side of the divider a contest player stands on; the right-hand player's catches are
// counted apart.
#pragma once

enum PlayerStandPosType {
  STAND_LEFT = 0,
  STAND_RIGHT = 1,
};
