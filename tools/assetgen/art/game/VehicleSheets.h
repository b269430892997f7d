// One sheet builder per vehicle; carSheet() picks among them.
#pragma once

#include "core/SheetSpec.h"

namespace assetgen::game {

SheetSpec car0Sheet();
SheetSpec car1Sheet();
SheetSpec car2Sheet();
SheetSpec car3Sheet();
SheetSpec car4Sheet();
SheetSpec car5Sheet();

}  // namespace assetgen::game
