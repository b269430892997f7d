// Which animation an animal plays: the number is also the animation's suffix ("kangaroo0").
#pragma once

enum AnimalState {
  ANIMAL_WALK = 0,    // walking along the field
  ANIMAL_CAUGHT = 1,  // hanging from a hook
  ANIMAL_NONE = 3,    // fresh: no animation chosen yet
};
