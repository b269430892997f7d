// A valuable lying on the field: gold, stones, baffles, explosives, lucky bags, diamonds and
// jewels, all told apart by their code.
#pragma once

#include "game/items/ItemCatch.h"

class ValuableThing : public ItemCatch {
 public:
  // An initialised, autoreleased valuable without a code yet; call setIndex before placing it.
  static ValuableThing* create();

  // Shows "goods_<code>.png" from the loaded sheets and takes value, weight and kind from the
  // valuables table (all -1 for a code that is not a valuable).
  void setIndex(int code) override;
};
