// Where the store was opened from. The game scene opens it between levels, the screens from the
// menu and level selection, and the store scene remembers it to know what to do when it is left.
#pragma once

#include <cstdint>

// The type name is spelled so.
enum FROM_WHERE_RNTER_STORE : std::int32_t {
  ENTER_STORE_FROM_MENU = 0,
  ENTER_STORE_FROM_LEVEL = 1,
  ENTER_STORE_FROM_GAME = 2,
};
