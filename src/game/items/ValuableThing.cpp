// The picture and numbers of a valuable come from its code alone.
#include "game/items/ValuableThing.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/items/ValuableTable.h"

ValuableThing* ValuableThing::create() {
  return ov::create<ValuableThing>();
}

void ValuableThing::setIndex(int code) {
  ItemCatch::setIndex(code);
  sprite->setSpriteFrame("goods_" + std::to_string(code) + ".png");
  const ValuableRow row = valuableRow(code);
  value = row.value;
  weight = row.weight;
  kind = row.kind;
}
