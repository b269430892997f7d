// The sheets the game scene loads for play: items, the miner and the vehicles.
#pragma once

#include "core/SheetSpec.h"

namespace assetgen::game {

SheetSpec commGoodsSheet();
SheetSpec mapGoodsSheet(int map);  // map 0 … 3
SheetSpec heroSheet();
SheetSpec carSheet(int vehicle);  // vehicle 0 … 5

}  // namespace assetgen::game
